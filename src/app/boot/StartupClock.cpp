/*
 * Samples the time since launch on every update, gathers the loading screen's figures, and reports
 * once when the board can be played. The constructor takes the build time, so it has to run right
 * after the board is built.
 */
#include "app/boot/StartupClock.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/GameApp.h"
#include "app/boot/BootGame.h"
#include "base/Log.h"
#include "core/GameController.h"
#include "engine/platform/Engine.h"
#include "engine/scene/ImageView.h"

namespace freecell::app {

namespace {
double Since(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}
}  // namespace

StartupClock::StartupClock(engine::Engine& engine, GameApp& game, const BootGame& boot,
                           std::chrono::steady_clock::time_point launched, double firstFrameSeconds,
                           bool quitWhenPlayable)
    : engine_(engine), game_(game), boot_(boot), launched_(launched), firstFrame_(firstFrameSeconds),
      built_(Since(launched)), lastFrame_(firstFrameSeconds), quit_(quitWhenPlayable) {
  onUpdate_ = ScopedSubscription(engine_.Loop().OnUpdate, [this](float) { Check(); });
}

void StartupClock::Check() {
  const double now = Since(launched_);
  if (boot_.IsShown()) {
    // Measured before lastFrame_ moves on: updates at 0.40 s and 0.65 s give 0.25 s. The first gap
    // counts from the first frame.
    longestFrame_ = std::max(longestFrame_, now - lastFrame_);
    // A negative value means not seen yet, so only the first update with a fully clear overlay is
    // kept.
    if (loadingShown_ < 0.0 && boot_.Black() != nullptr && boot_.Black()->GetColor().a == 0) loadingShown_ = now;
  }
  lastFrame_ = now;
  // Both must hold: the loading screen gone and the board's load completed.
  if (boot_.GetState() != BootGame::State::Deactivated || !game_.Board().Controller().Board().IsMenuLoadCompleted) {
    return;
  }
  const double playable = now;
  char line[300];
  std::snprintf(line, sizeof line,
                "Start-up: first frame %.3f s, loading screen shown %.3f s, longest frame %.3f s, board built %.3f s, "
                "board playable %.3f s",
                firstFrame_, loadingShown_, longestFrame_, built_, playable);
  Log::Info(line);
  if (quit_) {
    std::printf("loading_shown_s=%.3f longest_frame_s=%.3f board_built_s=%.3f playable_s=%.3f\n", loadingShown_,
                longestFrame_, built_, playable);
    std::fflush(stdout);
    engine_.Quit();
  }
  // Ending the subscription keeps the report to a single one.
  onUpdate_.Reset();
}

}  // namespace freecell::app
