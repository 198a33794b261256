/*
 * Turns a running game into plain values, those values into JSON text, and back again. Capture
 * takes the original deal and the move history from the board, and ToJson writes them; FromJson
 * checks the text while reading it, and DealtDeck then builds a deck to deal from. Both reading
 * helpers report bad input by throwing, and FromJson turns that into an empty result.
 */
#include "app/resume/SavedGame.h"

#include <nlohmann/json.hpp>
#include <set>

#include "core/BoardState.h"

namespace freecell::app {

namespace {

using Json = nlohmann::json;

// Raising this makes FromJson refuse every file written under the earlier number.
constexpr int kVersion = 1;
constexpr int kCards = 52;

// The keys must match those in StepFromJson. The target location is stored as its number, so
// reordering CardLocation would change the meaning of files already written.
Json StepToJson(const StepData& s) {
  return Json{{"id", s.Id},                {"card", s.IdCard},       {"index", s.IndexCardOnPile},         {"pile", s.IdPile},
              {"slot", s.OldIdSlot},    {"piles", s.ListPileCanMove},          {"to", static_cast<int>(s.TargetLocation)},
              {"target", s.IdTarget}};
}

// A missing key or a value of the wrong type throws here, which FromJson catches.
StepData StepFromJson(const Json& j) {
  StepData s;
  s.Id = j.at("id").get<int>();
  s.IdCard = j.at("card").get<int>();
  s.IndexCardOnPile = j.at("index").get<int>();
  s.IdPile = j.at("pile").get<int>();
  s.OldIdSlot = j.at("slot").get<int>();
  s.ListPileCanMove = j.at("piles").get<std::vector<int>>();
  const int to = j.at("to").get<int>();
  // Checked before the cast, so that no number outside the range up to InEmptySlot becomes a
  // CardLocation.
  if (to < 0 || to > static_cast<int>(CardLocation::InEmptySlot)) throw std::runtime_error("unknown move target");
  s.TargetLocation = static_cast<CardLocation>(to);
  s.IdTarget = j.at("target").get<int>();
  return s;
}

}  // namespace

// DailyChallengeDay stays unset here; unless the caller fills it in, ToJson writes the game as an
// ordinary deal.
std::optional<SavedGame> SavedGame::Capture(const BoardState& board, const std::vector<StepData>& history) {
  if (history.empty() || board.IsCompletedGame || board.IsWinGame()) return std::nullopt;
  SavedGame game;
  // The backup deck is read, not the piles in play, because the steps are replayed from the start
  // of the deal.
  for (const PileData& pile : board.BackupDeckData.ListPile) {
    auto& column = game.DealtPiles.emplace_back();
    for (const CardData* card : pile.ListCardInPile) column.emplace_back(card->ID, card->NumberID);
  }
  game.Steps = history;
  game.Map = board.CurrentMapData;
  game.RealScore = board.RealScore;
  game.PlayScore = board.MyResult.PlayScore;
  game.Moves = board.MyResult.Moves;
  game.Seconds = board.TimePlayedInOneDeal;
  return game;
}

DeckData SavedGame::DealtDeck() const {
  DeckData deck;
  for (const auto& column : DealtPiles) {
    PileData& pile = deck.AddPile();
    for (const auto& [id, number] : column) pile.AddCard(deck.CreateCard(id, number, CardStatus::Open, CardLocation::InPile));
  }
  deck.ResetFreeCells();
  return deck;
}

std::string SavedGame::ToJson() const {
  Json steps = Json::array();
  for (const StepData& s : Steps) steps.push_back(StepToJson(s));
  Json game{{"version", kVersion},
              {"piles", DealtPiles},
              {"steps", steps},
              {"level", Map.Level},
              {"map", Map.MapId},
              {"tier", Map.LevelTier},
              {"realScore", RealScore},
              {"score", PlayScore},
              {"moves", Moves},
              {"seconds", Seconds}};
  if (DailyChallengeDay) game["daily"] = {DailyChallengeDay->Year, DailyChallengeDay->Month, DailyChallengeDay->Day};
  return game.dump();
}

std::optional<SavedGame> SavedGame::FromJson(const std::string& text, std::string* whyNot) {
  try {
    const Json j = Json::parse(text);
    // Tested before the other fields, so a different layout is refused by its version and not by
    // some missing key.
    if (j.at("version").get<int>() != kVersion) throw std::runtime_error("written by another version");
    SavedGame game;
    game.DealtPiles = j.at("piles").get<std::vector<std::vector<std::pair<int, int>>>>();
    // A whole deck, every card once, or the deal cannot be played again.
    std::set<int> ids, numbers;
    for (const auto& column : game.DealtPiles) {
      for (const auto& [id, number] : column) {
        if (id < 0 || id >= kCards || number < 0 || number >= kCards) throw std::runtime_error("a card out of range");
        ids.insert(id);
        numbers.insert(number);
      }
    }
    // The sets drop repeats: 52 cards with one id used twice leave 51 ids and are refused.
    if (ids.size() != kCards || numbers.size() != kCards) throw std::runtime_error("not a whole deck");
    for (const Json& s : j.at("steps")) game.Steps.push_back(StepFromJson(s));
    game.Map.Level = j.at("level").get<int>();
    game.Map.MapId = j.at("map").get<std::string>();
    game.Map.LevelTier = j.at("tier").get<int>();
    game.RealScore = j.at("realScore").get<int>();
    game.PlayScore = j.at("score").get<int>();
    game.Moves = j.at("moves").get<int>();
    game.Seconds = j.at("seconds").get<float>();
    // Absent in files of ordinary deals (and in those written before daily challenges).
    if (const auto daily = j.find("daily"); daily != j.end()) {
      const auto day = daily->get<std::vector<int>>();
      // The size test comes first, so the three indexes exist when the date is checked.
      if (day.size() != 3 || !IsValidDate(Date{day[0], day[1], day[2]})) throw std::runtime_error("not a day");
      game.DailyChallengeDay = Date{day[0], day[1], day[2]};
    }
    return game;
  } catch (const std::exception& error) {
    // The caller may pass null when the reason is not wanted; the partly filled game is discarded.
    if (whyNot) *whyNot = error.what();
    return std::nullopt;
  }
}

}  // namespace freecell::app
