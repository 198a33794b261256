#pragma once
// The online profile store of a build without one: never reachable, and a
// profile the model would send is only noted in the log.

#include <string>

#include "model/ModelPorts.h"

namespace freecell::app {

class OfflineProfileStore final : public OnlineProfilePort {
 public:
  bool IsNetworkReachable() const override { return false; }
  void PostUserProfile(const std::string& idUser, const std::string& profileJson) override;
};

}  // namespace freecell::app
