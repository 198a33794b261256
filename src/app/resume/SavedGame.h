#pragma once
// The game in progress as it is kept between runs: the deal as it was dealt,
// the moves played on it (the undo history), the clock, moves and score. The
// board is rebuilt by dealing the deal again and playing the moves.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/MapData.h"
#include "core/StepData.h"
#include "model/Date.h"

namespace freecell {
class BoardState;
class DeckData;
}  // namespace freecell

namespace freecell::app {

struct SavedGame {
  // Each column as dealt, bottom card first: (card id, card number).
  std::vector<std::vector<std::pair<int, int>>> DealtPiles;
  std::vector<StepData> Steps;
  MapData Map;  // the deal table row (its number, file and tier)
  int RealScore = 0;
  int PlayScore = 0;
  int Moves = 0;
  float Seconds = 0.0f;
  // The day of the daily challenge being played; none for another deal.
  std::optional<Date> DailyChallengeDay;

  // Nothing when there is nothing worth keeping (no move yet, or the game is won).
  static std::optional<SavedGame> Capture(const BoardState& board, const std::vector<StepData>& history);
  DeckData DealtDeck() const;

  std::string ToJson() const;
  // Nothing (and `whyNot`) when the text is not a saved game.
  static std::optional<SavedGame> FromJson(const std::string& text, std::string* whyNot);
};

}  // namespace freecell::app
