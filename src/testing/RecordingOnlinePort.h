#pragma once
// An online profile store that keeps what was sent, for tests and for tools
// that run without a network.

#include <string>
#include <vector>

#include "model/ModelPorts.h"

namespace freecell {

class RecordingOnlinePort final : public OnlineProfilePort {
 public:
  struct Post {
    std::string IdUser;
    std::string Json;
  };
  bool Reachable = true;
  std::vector<Post> Posts;

  bool IsNetworkReachable() const override { return Reachable; }
  void PostUserProfile(const std::string& idUser, const std::string& profileJson) override {
    Posts.push_back({idUser, profileJson});
  }
};

}  // namespace freecell
