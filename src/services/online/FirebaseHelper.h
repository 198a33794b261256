#pragma once
// The readiness check of the online services. Here the "platform" is our
// REST client, so being available means its settings are complete: every
// address an http(s) address and a key given. Either way, one second later
// `doneInit` becomes true and stays so.

#include "core/ports/ServicePorts.h"
#include "services/online/LifeGuard.h"
#include "services/online/OnlineSettings.h"

namespace freecell::services {

class FirebaseHelper {
 public:
  static constexpr float kInitSeconds = 1.0f;

  FirebaseHelper(const OnlineSettings& settings, SchedulerPort& scheduler);

  bool firebaseReady = false;  // the platform reported its dependencies available
  bool doneInit = false;       // the readiness check has finished

 private:
  LifeGuard guard_;
};

}  // namespace freecell::services
