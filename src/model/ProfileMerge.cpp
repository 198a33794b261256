/*
 * Folds the online record into the local one, field group by field group; the online record is
 * only read. Each group has its own test of which side is better, so the result can mix values
 * from both.
 */
#include "model/ProfileMerge.h"

#include "base/Log.h"

namespace freecell {
namespace {

// Compares the requirement first and the progress only on a tie: a local 300 with 50 points loses
// to an online 300 with 80. A full tie keeps the local rank.
bool OnlineRankIsBetter(const std::optional<MineRankData>& local, const MineRankData& online) {
  if (!local) return true;
  if (local->Rank.ScoreRequire < online.Rank.ScoreRequire) return true;
  return local->Rank.ScoreRequire == online.Rank.ScoreRequire && local->CurrentProgress < online.CurrentProgress;
}

}  // namespace

void MergeOnlineProfile(ProfileData& local, const ProfileSync& online, const GoalConfigManager& goalTable) {
  if (local.TotalTrophy < online.TotalTrophy) local.TotalTrophy = online.TotalTrophy;
  if (local.ScoreLeaderboard < online.ScoreLeaderboard) local.ScoreLeaderboard = online.ScoreLeaderboard;
  // Exp moves only together with Level; at equal levels the local Exp stays.
  if (local.Level < online.Level) {
    local.Level = online.Level;
    local.Exp = online.Exp;
  }

  if (!local.ListGoalPickup || local.ListGoalPickup->empty()) {
    std::vector<GoalPickup> goals;
    // The online copy carries goal ids only, so each goal restarts as DOING with its row looked up
    // in the table.
    for (std::int32_t id : online.ListGoalId) goals.emplace_back(id, StatusGoal::DOING, goalTable.GetGoalWithId(id));
    local.ListGoalPickup = std::move(goals);
  }

  if (!local.ListTierData || online.TimePlayedGame >= local.TimePlayedGame) {
    // A short or empty online list would leave deals' tier rows nothing to
    // add to, so it never replaces the scores.
    if (online.ListTierData.size() == static_cast<std::size_t>(kTierCount)) {
      local.ListTierData = online.ListTierData;
    } else {
      Log::Warning("Online tier scores hold " + std::to_string(online.ListTierData.size()) +
                   " entries instead of " + std::to_string(kTierCount) + "; the local scores are kept");
      if (!local.ListTierData) local.ListTierData = NewTierList();
    }
  }

  if (online.MineRank && OnlineRankIsBetter(local.MineRank, *online.MineRank)) local.MineRank = online.MineRank;

  if (online.TimePlayedGame >= local.TimePlayedGame) local.TimePlayedGame = online.TimePlayedGame;
}

}  // namespace freecell
