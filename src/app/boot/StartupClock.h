#pragma once
// How long the start took: from launch to the first frame and to the
// playable board (the loading screen gone and the first deal landed), in the
// log; with `quitWhenPlayable` also on standard output, and the game quits
// (launch-time measurements run the game this way, again and again).
#include <chrono>

#include "base/Event.h"

namespace freecell::engine {
class Engine;
}

namespace freecell::app {

class BootGame;
class GameApp;

class StartupClock {
 public:
  StartupClock(engine::Engine& engine, GameApp& game, const BootGame& boot,
               std::chrono::steady_clock::time_point launched, double firstFrameSeconds, bool quitWhenPlayable);

 private:
  void Check();

  engine::Engine& engine_;
  GameApp& game_;
  const BootGame& boot_;
  std::chrono::steady_clock::time_point launched_;
  double firstFrame_;
  double built_;
  bool quit_;
  ScopedSubscription onUpdate_;
};

}  // namespace freecell::app
