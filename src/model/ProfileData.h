#pragma once
// The player's stored progress, and the smaller record mirrored online.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/TierData.h"
#include "model/Date.h"
#include "model/GoalPickup.h"
#include "model/MineRankData.h"
#include "model/PlayStatistics.h"
#include "core/ResultData.h"
#include "core/SettingData.h"
#include "model/ThemeProfileData.h"
#include "model/TierRules.h"

namespace freecell {

// Five tier entries, ids 1 to 5, all at 0.
std::vector<TierData> NewTierList();

struct ProfileData {
  std::int32_t TimePlayedGame = 0;  // loads of the profile, one per start
  std::int32_t TotalTrophy = 0;
  std::int32_t WinStreak = 0;
  std::int32_t ScoreLeaderboard = 0;
  std::int32_t Level = 1;
  std::int32_t Exp = 0;
  std::int32_t Year = 0;
  std::int32_t Month = 0;
  std::int32_t Day = 0;
  std::int32_t IdBgSelected = 0;
  std::int32_t IdCardFaceSelected = 0;
  std::int32_t IdCardBackSelected = 0;
  struct SettingData SettingData;
  ResultData HighestResult;
  std::vector<ThemeProfileData> ListIdsBg;
  std::vector<ThemeProfileData> ListIdsCardFace;
  std::vector<ThemeProfileData> ListIdsCardBack;
  std::optional<std::vector<GoalPickup>> ListGoalPickup;
  std::optional<MineRankData> MineRank;
  std::int32_t IndexHighestTier = 0;
  std::optional<std::vector<TierData>> ListTierData;
  // Added later: files written before them read the initial values.
  std::string UserName;  // the name sent with scores; empty: not chosen yet
  PlayStatistics Statistics;

  // Id of the entry at IndexHighestTier; 1 when there is no such entry.
  std::int32_t GetTierPlayer() const;
  // Starts the player over. Trophies, settings, goals and rank are kept.
  void RenewProfile(const Date& today);
};

struct ProfileSync {
  std::int32_t TimePlayedGame = 0;
  std::int32_t TotalTrophy = 0;
  std::int32_t ScoreLeaderboard = 0;
  std::int32_t Level = 1;
  std::int32_t WinStreak = 0;  // never filled: the online copy does not carry the streak
  std::int32_t Exp = 0;
  std::vector<TierData> ListTierData;
  std::vector<std::int32_t> ListGoalId;  // held goals, in holding order
  std::optional<MineRankData> MineRank;
};

}  // namespace freecell
