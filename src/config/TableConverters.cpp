#include "config/TableConverters.h"

#include <array>
#include <string_view>

namespace freecell {
namespace {

// Five tier columns, ids 1..5 in that order: "Tier 1 <what>" ... "Tier 5 <what>".
std::vector<TierData> ReadTierColumns(RowReader& row, std::string_view what) {
  std::vector<TierData> tiers;
  tiers.reserve(5);
  for (std::int32_t id = 1; id <= 5; ++id) {
    const std::string column = "Tier " + std::to_string(id) + " " + std::string(what);
    tiers.push_back({id, row.Float(column)});
  }
  return tiers;
}

}  // namespace

LevelUserData ToLevelUserData(RowReader& row) {
  LevelUserData level;
  level.LevelId = row.Int("Level User");
  level.RequireXP = row.Int("Required XP");
  return level;
}

MapData ToMapData(RowReader& row) {
  MapData map;
  map.Level = row.Int("Level");
  map.MapId = row.Text("MapId");
  map.WinRate = row.Float("Winrate");
  map.LevelTier = row.Int("Level Tier");
  map.ListTierWinrate = ReadTierColumns(row, "Winrate");
  map.AvgTries = row.Float("Avg Tries");
  map.ListTierGain = ReadTierColumns(row, "Gain");
  map.ListTierLoss = ReadTierColumns(row, "Loss");
  return map;
}

GoalData ToGoalData(RowReader& row) {
  GoalData goal;
  goal.Id = row.Int("Id");
  goal.Type = row.Enum<TypeGoal>("Type", kTypeGoalNames, "TypeGoal", TypeGoal::WIN_GAME_SECOND);
  // Thresholds are whole numbers in the sheet; the record keeps them as floats.
  goal.Progress.ProgressRequire = static_cast<float>(row.Int("Progress"));
  goal.BonusGoal = row.Int("Bonus");
  return goal;
}

RankData ToRankData(RowReader& row) {
  RankData rank;
  rank.Id = row.Int("Id");
  rank.Title = row.Text("Title");
  rank.ScoreRequire = row.Int("ScoreRequire");
  return rank;
}

ThemeData ToThemeData(RowReader& row, ThemeType sheetKind) {
  ThemeData theme;
  theme.Type = sheetKind;
  theme.Id = row.Int("ID");
  theme.RequireUnlock.TypeUnlock =
      row.Enum<TypeUnlock>("TypeUnlock", kTypeUnlockNames, "TypeUnlock", TypeUnlock::NONE);
  theme.RequireUnlock.NumberRequire = row.Int("LevelReq");
  return theme;
}

DailyChallengeMapData ToDailyChallengeMapData(RowReader& row) {
  DailyChallengeMapData day;
  day.MapID = row.Text("MapID");
  day.Day = row.Text("Day");
  return day;
}

NewDealData ToNewDealData(RowReader& row) {
  NewDealData deal;
  deal.ID = row.Int("ID");
  deal.MapID = row.Text("MapID");
  deal.WinRate = row.Int("Winrate");
  return deal;
}

LeaderboardData ToLeaderboardData(RowReader& row) {
  LeaderboardData entry;
  entry.Rank = row.Int("Rank");
  entry.Name = row.Text("Name");
  entry.Score = row.Int("Score");
  return entry;
}

std::string ToTutorialText(RowReader& row) { return row.Text("Text"); }

}  // namespace freecell
