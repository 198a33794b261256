#pragma once
// What the model and its requests need from the outside world: the online
// profile store and the popups they open (analytics go through the rules
// engine's AnalyticsPort). The app plugs in its own; tests and tools use the
// recording ones in src/testing.

#include <cstdint>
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
  // A won game: the player's leaderboard score (the best final score) for
  // the list of board `mapID`. A store without a leaderboard ignores it.
  virtual void UpdateLeaderboard(std::int32_t /*score*/, std::int32_t /*mapID*/) {}
};

class ProgressionPopupPort {
 public:
  virtual ~ProgressionPopupPort() = default;
  virtual void ShowRatingPopup() = 0;
  // The goals popup pauses the game while shown.
  virtual void ShowGoalPopup(const std::vector<GoalPickup>& goals, const MineRankData& rank) = 0;
};

}  // namespace freecell
