/*
 * Requests a profile push and, at quit, drives the frame loop until no profile posts are pending
 * or the time limit passes.
 */
#include "app/AppLifeOnline.h"

#include <chrono>
#include <thread>

#include "base/Log.h"
#include "engine/time/FrameLoop.h"
#include "model/ProgressionController.h"
#include "services/online/DatabaseHelper.h"

namespace freecell::app {

namespace {
// Between the frames of the quit's wait: the answer comes from the network thread.
constexpr std::chrono::milliseconds kWaitStep{2};
}  // namespace

AppLifeOnline::AppLifeOnline(ProgressionController& progression, services::DatabaseHelper& database,
                             engine::FrameLoop& loop)
    : progression_(progression), database_(database), loop_(loop) {}

bool AppLifeOnline::Push() {
  if (!database_.IsNetworkReachable()) return false;
  progression_.RequestPushProfileDataToFirebase();
  return true;
}

bool AppLifeOnline::PushBeforeQuit() {
  if (pushedAtQuit_) return true;
  // Set before pushing, so a later call returns true at once, even if the first one gave up.
  pushedAtQuit_ = true;
  if (!Push()) return true;
  // The steady clock keeps the limit right when the system time changes. It is checked between
  // frames, so one long frame can overrun it.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(kQuitWaitSeconds);
  while (database_.ProfilePostsPending() > 0) {
    if (std::chrono::steady_clock::now() >= giveUp) {
      Log::Warning("The profile push got no answer in time; the game quits and the local copy stands");
      return false;
    }
    loop_.RunFrame();
    std::this_thread::sleep_for(kWaitStep);
  }
  return true;
}

}  // namespace freecell::app
