/*
 * Guards the way from disk to a resumable game: Read decodes the file, parses it and then plays
 * its moves on a scratch deck before handing it out. A file that fails at one of these stages goes
 * through SetAside, so the caller sees the same empty result as for no file at all. Write and
 * Remove report no exception of the file system to the caller as such.
 */
#include "app/resume/SavedGameFile.h"

#include "base/Log.h"
#include "core/BoardMoves.h"
#include "core/DeckData.h"
#include "persistence/FileIO.h"
#include "persistence/SaveFile.h"

namespace freecell::app {

namespace {

// The moves must play on the deal in order, as they did when they were made.
bool Replays(const SavedGame& game) {
  // A scratch deck takes the moves, so the game itself stays as it was read.
  DeckData deck = game.DealtDeck();
  for (const StepData& step : game.Steps) {
    if (!BoardMoves::PlayStep(deck, step)) return false;
  }
  return true;
}

}  // namespace

// Leftovers of an interrupted write are cleared here, before this object can start a write of its
// own.
SavedGameFile::SavedGameFile(const std::filesystem::path& privateFolder) : path_(privateFolder / kFileName) {
  FileIO::RemoveStaleTemporaries(path_);
}

std::optional<SavedGame> SavedGameFile::Read() const {
  const SaveFile::JsonText text = SaveFile::ReadJson(path_, true);
  // No file is the normal case of nothing to resume, so nothing is logged or moved.
  if (text.status == SaveFile::JsonText::Status::Missing) return std::nullopt;
  if (text.status == SaveFile::JsonText::Status::Unreadable) {
    SetAside(text.problem);
    return std::nullopt;
  }
  std::string whyNot;
  std::optional<SavedGame> game = SavedGame::FromJson(text.json, &whyNot);
  if (!game) {
    SetAside("it is not a saved game: " + whyNot);
    return std::nullopt;
  }
  // Parsing proves only the form of the steps; whether each one can be played shows only on the
  // deck.
  if (!Replays(*game)) {
    SetAside("its moves do not play on its deal");
    return std::nullopt;
  }
  return game;
}

bool SavedGameFile::Write(const SavedGame& game) const {
  try {
    SaveFile::WriteJson(path_, game.ToJson(), true);
    return true;
  } catch (const std::exception& error) {
    Log::Error("The game in progress could not be saved to " + path_.string() + ": " + error.what());
    return false;
  }
}

void SavedGameFile::Remove() const {
  // With an error code the removal does not throw, and a file already gone is no error.
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void SavedGameFile::SetAside(const std::string& problem) const {
  const std::optional<std::filesystem::path> aside = FileIO::MoveAside(path_);
  Log::Error("The saved game " + path_.string() + " cannot be resumed (" + problem + "); " +
             (aside ? "it is kept as " + aside->string() : std::string("it could not be moved aside")) +
             " and a new deal starts");
  // If it stayed in place, the next Read would meet the same unusable file again.
  if (!aside) Remove();
}

}  // namespace freecell::app
