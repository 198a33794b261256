/*
 * Brings the counters of a profile or sync record into range in place and collects the names of
 * those that had to change. Both entry points run a local clamper over their fields and return its
 * names, which the caller can turn into a single warning.
 */
#include "model/ProfileLimits.h"

#include <algorithm>

#include "base/Log.h"

namespace freecell {
namespace {

class Clamper {
 public:
  void Count(const char* name, std::int32_t& value, std::int32_t lowest = 0) {
    const std::int32_t held = std::clamp(value, lowest, kMaxProfileCount);
    // A value already in range adds no name, so an empty result means nothing changed. With lowest
    // 1, a Level of -5 becomes 1 and is named, while 7 is left alone.
    if (held == value) return;
    value = held;
    changed_.emplace_back(name);
  }
  void Rank(std::optional<MineRankData>& rank) {
    if (!rank) return;
    Count("MineRank.CurrentProgress", rank->CurrentProgress);
    Count("MineRank.Rank.ScoreRequire", rank->Rank.ScoreRequire);
  }
  // Moves the names out, so it is called last.
  std::vector<std::string> Changed() { return std::move(changed_); }

 private:
  std::vector<std::string> changed_;
};

}  // namespace

std::vector<std::string> ClampProfileNumbers(ProfileData& profile) {
  Clamper clamp;
  clamp.Count("TimePlayedGame", profile.TimePlayedGame);
  clamp.Count("TotalTrophy", profile.TotalTrophy);
  clamp.Count("WinStreak", profile.WinStreak);
  clamp.Count("ScoreLeaderboard", profile.ScoreLeaderboard);
  clamp.Count("Level", profile.Level, 1);
  clamp.Count("Exp", profile.Exp);
  clamp.Rank(profile.MineRank);
  if (profile.ListGoalPickup) {
    for (GoalPickup& goal : *profile.ListGoalPickup) {
      // A goal without a table row has no bonus to check.
      if (goal.Data) clamp.Count("ListGoalPickup.Data.BonusGoal", goal.Data->BonusGoal);
    }
  }
  return clamp.Changed();
}

std::vector<std::string> ClampSyncNumbers(ProfileSync& sync) {
  Clamper clamp;
  clamp.Count("TimePlayedGame", sync.TimePlayedGame);
  clamp.Count("TotalTrophy", sync.TotalTrophy);
  clamp.Count("ScoreLeaderboard", sync.ScoreLeaderboard);
  clamp.Count("Level", sync.Level, 1);
  clamp.Count("WinStreak", sync.WinStreak);
  clamp.Count("Exp", sync.Exp);
  clamp.Rank(sync.MineRank);
  return clamp.Changed();
}

void ReportClamped(std::string_view what, const std::vector<std::string>& changed) {
  if (changed.empty()) return;
  std::string names;
  for (const std::string& name : changed) names += (names.empty() ? "" : ", ") + name;
  Log::Warning(std::string(what) + " holds numbers out of range (" + names + "); they are brought into range");
}

}  // namespace freecell
