#pragma once
// What the model and its requests need from the outside world: the online
// profile store and the popups they open (analytics go through the rules
// engine's AnalyticsPort). The app plugs in the real
// services; tests and tools use the recording ones.

#include <string>
#include <vector>

#include "model/GoalPickup.h"
#include "model/MineRankData.h"

namespace freecell {

class OnlineProfilePort {
 public:
  virtual ~OnlineProfilePort() = default;
  virtual bool IsNetworkReachable() const = 0;
  // Sends the sync record's JSON text as the player's online profile.
  virtual void PostUserProfile(const std::string& idUser, const std::string& profileJson) = 0;
};

class ProgressionPopupPort {
 public:
  virtual ~ProgressionPopupPort() = default;
  virtual void ShowRatingPopup() = 0;
  // The goals popup pauses the game while shown.
  virtual void ShowGoalPopup(const std::vector<GoalPickup>& goals, const MineRankData& rank) = 0;
};

// Keeps what was sent, for tests and for tools that run without a network.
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

class RecordingPopups final : public ProgressionPopupPort {
 public:
  int RatingShown = 0;
  int GoalPopupShown = 0;
  void ShowRatingPopup() override { ++RatingShown; }
  void ShowGoalPopup(const std::vector<GoalPickup>&, const MineRankData&) override { ++GoalPopupShown; }
};

}  // namespace freecell
