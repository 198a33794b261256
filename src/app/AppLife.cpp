/*
 * Turns pause and focus events into one paused state, so FocusLost followed by Pause saves and
 * pushes only once, and the first Resume or FocusGained ends it.
 */
#include "app/AppLife.h"

#include "board/screen/GamePlayUI.h"
#include "model/GameModel.h"

namespace freecell::app {

AppLife::AppLife(engine::Input& input, GameModel& model, board::GamePlayUI& screen, std::function<void()> saveGame,
                 std::function<void()> pushProfile)
    : model_(model), screen_(screen), saveGame_(std::move(saveGame)), pushProfile_(std::move(pushProfile)) {
  onApp_ = ScopedSubscription(input.OnApp, [this](engine::AppEvent event) {
    switch (event) {
      case engine::AppEvent::Pause:
      case engine::AppEvent::FocusLost: Pause(); return;
      case engine::AppEvent::Resume:
      case engine::AppEvent::FocusGained: Resume(); return;
      default: return;
    }
  });
}

void AppLife::Pause() {
  if (paused_) return;
  paused_ = true;
  // Remembers whether this call stopped the clock, so Resume leaves a game the player had paused
  // as it was.
  stoppedClock_ = !screen_.IsGamePaused();
  if (stoppedClock_) screen_.SetGamePaused(true);
  model_.OnApplicationPause(true);
  // Saving comes after the model has handled the pause.
  if (saveGame_) saveGame_();
  if (pushProfile_) pushProfile_();
}

void AppLife::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (stoppedClock_) screen_.SetGamePaused(false);
  stoppedClock_ = false;
  model_.OnApplicationPause(false);
}

}  // namespace freecell::app
