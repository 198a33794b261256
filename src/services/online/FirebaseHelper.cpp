/*
 * Decides firebaseReady in the constructor from the settings' Problem(), then has the scheduler
 * set doneInit after kInitSeconds in either case, so waiting code must test both flags.
 */
#include "services/online/FirebaseHelper.h"

#include "base/Log.h"

namespace freecell::services {

FirebaseHelper::FirebaseHelper(const OnlineSettings& settings, SchedulerPort& scheduler) {
  const std::string problem = settings.Problem();
  if (!problem.empty()) {
    Log::Error("Could not resolve all Firebase dependencies: " + problem);
    firebaseReady = false;
  } else {
    Log::Info("Firebase ready");
    firebaseReady = true;
  }
  scheduler.After(kInitSeconds, guard_.Wrap([this] {
    doneInit = true;
    Log::Info("Ready to use firebase");
  }));
}

}  // namespace freecell::services
