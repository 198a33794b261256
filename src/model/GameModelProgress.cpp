// Experience and levels, the skill tier, rank points and trophies.
#include <algorithm>

#include "base/Log.h"
#include "config/ConfigManager.h"
#include "model/GameModel.h"
#include "model/ProfileLimits.h"
#include "model/TierRules.h"

namespace freecell {

// A table without a usable cap still lets the player hold level 1.
std::int32_t GameModel::LevelCap() const { return std::max(Config().SettingConfig.MaxLevelUser - 1, 1); }

bool GameModel::AddExpUser(std::int32_t value) {
  // The cap is one below MaxLevelUser: a setting of 50 stops at level 49. From there on, added
  // experience is dropped, not gathered.
  if (LevelUser >= LevelCap()) return false;
  ExpUser = SaturatingAdd(ExpUser, value);
  if (!CurrentLevelUserData) RefreshCurrentLevelData();
  if (!CurrentLevelUserData) {
    Log::Error("Level " + std::to_string(LevelUser + 1) +
               " is missing from the level table; experience is kept but no level can be gained");
    return false;
  }
  // One call gains at most one level and carries the rest over. With 80 held, 50 added and 100
  // required, the level rises by 1 and 30 remain. A rest that already covers the next level waits
  // for another call.
  if (ExpUser < CurrentLevelUserData->RequireXP) return false;
  LevelUser += 1;
  // Must come before the refresh, which replaces the row this requirement is read from.
  ExpUser -= CurrentLevelUserData->RequireXP;
  RefreshCurrentLevelData();
  return true;
}

void GameModel::RefreshCurrentLevelData() { CurrentLevelUserData = Config().LevelUserConfig.GetLevelUserData(LevelUser + 1); }

bool GameModel::CanLevelUp(std::int32_t value) const {
  return CurrentLevelUserData && CurrentLevelUserData->RequireXP < SaturatingAdd(ExpUser, value);
}

int GameModel::CaculatePlayerTier() {
  const auto& tiers = Profile().ListTierData;
  // Before tier scores exist, the tier last computed stays in force.
  if (!tiers) return TierPlayer;
  // An empty list names no tier; the last one stays.
  if (const std::optional<std::int32_t> tier = HighestTier(*tiers)) TierPlayer = *tier;
  return TierPlayer;
}

void GameModel::InitMineRank() {
  const auto first = Config().RankConfig.GetRankWithId(0);
  if (!first) Log::Error("The rank table has no rank with id 0; the player starts at an empty rank");
  Profile().MineRank = MineRankData{first.value_or(RankData{}), 0};
}

std::optional<RankData> GameModel::AddPointRank(std::int32_t value) {
  auto& mine = Profile().MineRank;
  // InitMineRank fills the same optional that mine refers to, so the accesses below are valid.
  if (!mine) InitMineRank();
  if (!mine->AddProgress(value)) return std::nullopt;
  const auto next = Config().RankConfig.GetRankWithId(mine->Rank.Id + 1);
  if (!next) {
    // Without a next row the rank cannot rise; the points stay gathered.
    Log::Error("Rank " + std::to_string(mine->Rank.Id + 1) + " is missing from the rank table");
    // Gives back the requirement that AddProgress took off, so a later call can try again with no
    // points lost.
    mine->CurrentProgress = SaturatingAdd(mine->CurrentProgress, mine->Rank.ScoreRequire);
    return std::nullopt;
  }
  // Points beyond the old requirement carry over into the new rank.
  mine = MineRankData{*next, mine->CurrentProgress};
  // Raised here but not lowered again by this method.
  IsRankUp = true;
  if (context_.Analytics) context_.Analytics->LogEvent("rank_up", {{"rank", next->Title}});
  return next;
}

// Goes straight into the profile record, unlike ExpUser and LevelUser, which reach it through
// StoreCacheInProfile.
void GameModel::AddTrophy(std::int32_t value) { Profile().TotalTrophy = SaturatingAdd(Profile().TotalTrophy, value); }

void GameModel::AddLevelUser(std::int32_t value) { LevelUser = SaturatingAdd(LevelUser, value); }

std::int32_t GameModel::TotalTrophy() const { return Profile().TotalTrophy; }

MineRankData GameModel::MineRank() const { return Profile().MineRank.value_or(MineRankData{}); }

}  // namespace freecell
