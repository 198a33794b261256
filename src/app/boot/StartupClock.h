#pragma once
// How long the start took, in the log; with `quitWhenPlayable` also on
// standard output, and the game quits (launch-time measurements run the game
// this way, again and again). main() prints the first line as soon as the
// first frame is drawn, this clock the second once the board is playable:
//   first_frame_s     launch to the first frame (the loading screen's)
//   loading_shown_s   launch to the loading screen seen whole (its black
//                     overlay gone)
//   longest_frame_s   the longest time between two frames while the loading
//                     screen showed: how long it stood still at worst
//   board_built_s     launch to the board screen built behind it
//   playable_s        launch to the playable board (the loading screen gone,
//                     the first deal landed)
// "Launch" is the start of main(); a bench that starts the game adds what
// comes before (loading the program and its libraries).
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
  double lastFrame_;
  double longestFrame_ = 0.0;
  double loadingShown_ = -1.0;
  bool quit_;
  ScopedSubscription onUpdate_;
};

}  // namespace freecell::app
