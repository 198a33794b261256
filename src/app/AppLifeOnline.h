#pragma once
// The online copy of the profile at the app's pause and quit, beside the
// local save AppLife makes. Going to the background pushes it without
// waiting (the game runs on, or the platform ends it). Quitting pushes it and
// runs loop frames meanwhile, so the post goes out and its answer comes in,
// for at most kQuitWaitSeconds: a slow or dead network never holds the
// closing window for long.
namespace freecell {
class ProgressionController;
namespace engine {
class FrameLoop;
}
namespace services {
class DatabaseHelper;
}
}  // namespace freecell

namespace freecell::app {

class AppLifeOnline {
 public:
  static constexpr double kQuitWaitSeconds = 2.0;

  AppLifeOnline(ProgressionController& progression, services::DatabaseHelper& database, engine::FrameLoop& loop);

  // Whether a push was asked for (none without a network).
  bool Push();
  // Pushes and waits, once per run; whether the push was answered, or
  // dropped, in time. Runs loop frames: never call it from inside one.
  bool PushBeforeQuit();

 private:
  ProgressionController& progression_;
  services::DatabaseHelper& database_;
  engine::FrameLoop& loop_;
  bool pushedAtQuit_ = false;
};

}  // namespace freecell::app
