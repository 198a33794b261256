#pragma once
// Puts a kept game back on the board: its deal is dealt as the first deal of
// the run, then its moves are played one at a time, each when the card before
// it has landed (the views follow the rules' own moves), and last the clock,
// moves and score are set back to what they were.
#include <cstddef>
#include <optional>

#include "app/resume/SavedGame.h"

namespace freecell {
class ConfigDealTable;
class GameController;
}  // namespace freecell

namespace freecell::app {

class GameResumer {
 public:
  GameResumer(GameController& controller, const ConfigDealTable& deals);

  // Deals the kept game's deal; its moves follow on the next ticks.
  void Begin(const SavedGame& game);
  // Every frame, with the frame's game seconds.
  void Tick(float gameSeconds);
  // The board stays still this long after the last move before the counters go back,
  // so that no landing still under way counts over them.
  static constexpr float kSettleSeconds = 1.0f;
  // From Begin until the last move has landed and the counters are back.
  bool IsResuming() const { return game_.has_value(); }

 private:
  bool BoardIdle() const;
  void Finish();

  GameController& controller_;
  const ConfigDealTable& deals_;
  std::optional<SavedGame> game_;
  std::size_t next_ = 0;
  float settled_ = 0.0f;
};

}  // namespace freecell::app
