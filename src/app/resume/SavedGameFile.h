#pragma once
// The game in progress in the private folder, encrypted like the profile and
// replaced atomically. A file that cannot be read, or whose moves cannot be
// played on its deal, is moved aside (kept for a look) and forgotten.
#include <filesystem>
#include <optional>

#include "app/resume/SavedGame.h"

namespace freecell::app {

class SavedGameFile {
 public:
  static constexpr const char* kFileName = "game.dat";

  explicit SavedGameFile(const std::filesystem::path& privateFolder);

  // The saved game, or nothing when there is none or it was unusable (then logged and moved aside).
  std::optional<SavedGame> Read() const;
  // False (logged) when the write failed; the previous file is then untouched.
  bool Write(const SavedGame& game) const;
  // Nothing left to resume: the game was won or a new one dealt.
  void Remove() const;
  const std::filesystem::path& Path() const { return path_; }

 private:
  void SetAside(const std::string& problem) const;

  std::filesystem::path path_;
};

}  // namespace freecell::app
