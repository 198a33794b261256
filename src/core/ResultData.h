#pragma once
// The record of one game: score, playing time and moves.

#include <cstdint>

namespace freecell {

struct ResultData {
  std::int32_t PlayScore = 0;
  double Time = 0.0;
  std::int32_t Moves = 0;
};

// Score rules of a game.
struct ScoreGame {
  static constexpr int SCORE_CARD_TO_FOUNDATION = 10;
  static constexpr int SCORE_CARD_TO_UNDO_NORMAL = 5;
  static constexpr int SCORE_CARD_TO_UNDO_FROM_FOUNDATION = 15;
  static constexpr int TIME_ADD_WHEN_FINISH = 1000000;
};

}  // namespace freecell
