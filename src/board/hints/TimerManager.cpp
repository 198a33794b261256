/*
 * Counts play time on the frame loop's updates and asks the controller for a hint each time the
 * wait is full.
 */
#include "board/hints/TimerManager.h"

#include "board/screen/GamePlayUI.h"
#include "core/GameController.h"
#include "engine/time/FrameLoop.h"

namespace freecell::board {

TimerManager::TimerManager(engine::FrameLoop& loop, float timeWaitNextHint)
    : loop_(loop), clock_(loop.GetClock()), timeWaitNextHint_(timeWaitNextHint) {
  tick_ = ScopedSubscription(loop.OnUpdate, [this](float dt) { Tick(dt); });
}

TimerManager::~TimerManager() = default;

float TimerManager::ScaledDeltaTime() const { return clock_.DeltaTime() * static_cast<float>(timeScale_); }

void TimerManager::Tick(float deltaTime) {
  time_ = deltaTime;
  if (controller_ == nullptr || screen_ == nullptr) return;
  // The time waited so far is kept, not cleared, while a hint shows or the automatic hint is off.
  if (controller_->IsShowHint || !screen_->IsGameStarted() || !isAutoHintActive_) return;
  const BoardState& board = controller_->Board();
  if (board.IsCompletedGame || board.IsActiveAutoComplete) return;
  currentTimeWait_ += time_ * static_cast<float>(timeScale_);
  if (currentTimeWait_ >= timeWaitNextHint_) {
    currentTimeWait_ = 0.0f;
    controller_->RequestHint(false);
  }
  // An idle board sleeps: wake it when the hint is due.
  loop_.RequestFrameAfter((timeWaitNextHint_ - currentTimeWait_) / static_cast<float>(timeScale_));
}

}  // namespace freecell::board
