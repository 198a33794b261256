#pragma once
// The app in the background: minimised, out of focus, or sent away by the
// platform. The board clock stands still (unless the player had paused it
// already), the profile and the game in progress are saved and the profile
// is pushed online (AppLifeOnline); coming back starts the clock again.
#include <functional>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Input.h"

namespace freecell {
class GameModel;
namespace board {
class GamePlayUI;
}
}  // namespace freecell

namespace freecell::app {

class AppLife {
 public:
  // `pushProfile` (may be empty: offline) runs after the local save.
  AppLife(engine::Input& input, GameModel& model, board::GamePlayUI& screen, std::function<void()> saveGame,
          std::function<void()> pushProfile = {});

  void Pause();
  void Resume();
  bool IsPaused() const { return paused_; }

 private:
  GameModel& model_;
  board::GamePlayUI& screen_;
  std::function<void()> saveGame_;
  std::function<void()> pushProfile_;
  bool paused_ = false;
  bool stoppedClock_ = false;  // the clock was running when the app went away
  ScopedSubscription onApp_;
};

}  // namespace freecell::app
