/*
 * Drives a resume as a small state machine that Begin starts and Tick advances once a frame. The
 * filled game_ marks a resume under way, next_ points at the move to play, and settled_ counts
 * idle time once no move is left. Finish then writes the kept counters and empties game_, after
 * which Tick does nothing until the next Begin.
 */
#include "app/resume/GameResumer.h"

#include <algorithm>

#include "base/Log.h"
#include "core/ConfigDealTable.h"
#include "core/GameController.h"

namespace freecell::app {

GameResumer::GameResumer(GameController& controller, const ConfigDealTable& deals)
    : controller_(controller), deals_(deals) {}

void GameResumer::Begin(const SavedGame& game) {
  game_ = game;
  next_ = 0;
  settled_ = 0.0f;
  BoardState& board = controller_.Board();
  // The table's own row when it is still there: the tier bookkeeping of a win or loss needs all of it.
  const std::vector<MapData>& table = deals_.ListMapData();
  auto row = std::find_if(table.begin(), table.end(),
                          [&](const MapData& r) { return r.Level == game.Map.Level && r.MapId == game.Map.MapId; });
  board.IsCompletedGame = false;
  controller_.Tools().ListStepData().clear();
  controller_.LoadGamePlay(game.DealtDeck());
  // Set after LoadGamePlay, so this row stands whatever the load leaves there. Without a matching
  // row, the kept Map serves instead.
  board.CurrentMapData = row != table.end() ? *row : game.Map;
  Log::Info("Resuming the game left on deal " + std::to_string(game.Map.Level) + " after " +
            std::to_string(game.Steps.size()) + " moves");
}

bool GameResumer::BoardIdle() const {
  return controller_.Board().IsMenuLoadCompleted && controller_.IsCanHint && controller_.IsCanRedo;
}

void GameResumer::Tick(float gameSeconds) {
  if (!game_) return;
  if (!BoardIdle()) {
    // Any busy frame restarts the count, so the wait is one unbroken idle stretch.
    settled_ = 0.0f;
    return;
  }
  if (next_ < game_->Steps.size()) {
    // A played move is recognised by the history growing; an unchanged size counts as a refusal.
    const std::size_t before = controller_.Tools().ListStepData().size();
    controller_.MoveCardWithStepData(game_->Steps[next_++]);
    if (controller_.Tools().ListStepData().size() == before) {
      Log::Error("Move " + std::to_string(next_) + " of the kept game was refused; the game goes on from there");
      // Skips the moves left, so the following idle frames go on to Finish.
      next_ = game_->Steps.size();
    }
    return;
  }
  settled_ += gameSeconds;
  if (settled_ >= kSettleSeconds) Finish();
}

void GameResumer::Finish() {
  BoardState& board = controller_.Board();
  controller_.Tools().ListStepData() = game_->Steps;
  board.RealScore = game_->RealScore;
  board.MyResult.PlayScore = game_->PlayScore;
  board.MyResult.Moves = game_->Moves;
  board.TimePlayedInOneDeal = game_->Seconds;
  controller_.OnScoreChange.Raise(board.RealScore);
  controller_.OnMoveChange.Raise(board.MyResult.Moves);
  // Last, because the lines above read game_; listeners of both events still see IsResuming() as
  // true.
  game_.reset();
}

}  // namespace freecell::app
