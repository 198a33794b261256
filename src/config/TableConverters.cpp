/*
 * Turns one CSV row into one record, with a function per table. Each converter fills a local
 * record column by column and carries on after a fault, so one pass can report several problems on
 * the RowReader. The record is returned even then, and it means something only if the reader has
 * not failed; ParseTable checks that before keeping it. The functions share no state, and what
 * spans several rows, such as repeated ids or gaps, is not seen here.
 */
#include "config/TableConverters.h"

#include <array>
#include <limits>
#include <string_view>

namespace freecell {
namespace {

// Passed as the upper bound where a column has only a lower limit.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLowestTier = 1;
constexpr std::int32_t kHighestTier = 5;

// A deal name is joined to a data folder ("Data/RandomDeal/" + name): it must
// be a plain file name, so that no row can point outside that folder.
std::string DealFileName(RowReader& row, std::string_view column) {
  // Asking for the cell first gives a missing column and an empty cell different messages, since
  // the cure differs: mend the header or mend the row.
  if (!row.Cell(column)) {
    row.AddProblem("column \"" + std::string(column) + "\" is missing");
    return {};
  }
  std::string name = row.Text(column);
  if (name.empty()) {
    row.AddProblem("column \"" + std::string(column) + "\" is empty; it must name a deal file");
  } else if (!IsPlainFileName(name)) {
    row.AddProblem("column \"" + std::string(column) + "\" holds \"" + name +
                   "\", which is not a plain file name (no \"/\", \"\\\", \"..\" or control characters)");
  }
  // A rejected name is returned as well; it is the problem noted on the reader that keeps the row
  // out of the table.
  return name;
}

// Five tier columns, ids 1..5 in that order: "Tier 1 <what>" ... "Tier 5 <what>".
using TierColumns = std::array<std::string_view, 5>;
// The array fixes the size at five, but a shorter list would still compile and leave empty column
// names at the end.
constexpr TierColumns kTierWinrate{"Tier 1 Winrate", "Tier 2 Winrate", "Tier 3 Winrate", "Tier 4 Winrate",
                                   "Tier 5 Winrate"};
constexpr TierColumns kTierGain{"Tier 1 Gain", "Tier 2 Gain", "Tier 3 Gain", "Tier 4 Gain", "Tier 5 Gain"};
constexpr TierColumns kTierLoss{"Tier 1 Loss", "Tier 2 Loss", "Tier 3 Loss", "Tier 4 Loss", "Tier 5 Loss"};

// Gives five entries in id order, whatever the cells hold. Id 3 reads columns[2], for example
// "Tier 3 Gain".
std::vector<TierData> ReadTierColumns(RowReader& row, const TierColumns& columns) {
  std::vector<TierData> tiers;
  tiers.reserve(columns.size());
  for (std::int32_t id = 1; id <= 5; ++id) tiers.push_back({id, row.Float(columns[static_cast<std::size_t>(id - 1)])});
  return tiers;
}

}  // namespace

// Dots matter only when they are the whole name: ".." is refused, while "a..b" passes because
// without a separator it cannot climb out of a folder.
bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative. Without the cast
    // they would compare below 0x20 and such names would be refused.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

LevelUserData ToLevelUserData(RowReader& row) {
  LevelUserData level;
  level.LevelId = row.Int("Level User", 1, kIntMax);
  level.RequireXP = row.Int("Required XP", 0, kIntMax);
  return level;
}

MapData ToMapData(RowReader& row) {
  MapData map;
  map.Level = row.Int("Level", 1, kIntMax);
  map.MapId = DealFileName(row, "MapId");
  map.WinRate = row.Float("Winrate");
  map.LevelTier = row.Int("Level Tier", kLowestTier, kHighestTier);
  map.ListTierWinrate = ReadTierColumns(row, kTierWinrate);
  map.AvgTries = row.Float("Avg Tries");
  map.ListTierGain = ReadTierColumns(row, kTierGain);
  map.ListTierLoss = ReadTierColumns(row, kTierLoss);
  return map;
}

// A float holds whole numbers exactly up to 16777216, so a larger threshold may be rounded.
GoalData ToGoalData(RowReader& row) {
  GoalData goal;
  goal.Id = row.Int("Id");
  goal.Type = row.Enum<TypeGoal>("Type", kTypeGoalNames, "TypeGoal", TypeGoal::WIN_GAME_SECOND);
  // Thresholds are whole numbers in the sheet; the record keeps them as floats.
  goal.Progress.ProgressRequire = static_cast<float>(row.Int("Progress", 0, kIntMax));
  goal.BonusGoal = row.Int("Bonus", 0, kIntMax);
  return goal;
}

RankData ToRankData(RowReader& row) {
  RankData rank;
  rank.Id = row.Int("Id");
  rank.Title = row.Text("Title");
  // Zero has to stay allowed, as CheckRanks takes it for the mark of the last rank.
  rank.ScoreRequire = row.Int("ScoreRequire", 0, kIntMax);
  return rank;
}

// The kind comes from the caller because no column of the row is read for it. "LevelReq" is read
// for every unlock type, not just for levels.
ThemeData ToThemeData(RowReader& row, ThemeType sheetKind) {
  ThemeData theme;
  theme.Type = sheetKind;
  theme.Id = row.Int("ID");
  theme.RequireUnlock.TypeUnlock =
      row.Enum<TypeUnlock>("TypeUnlock", kTypeUnlockNames, "TypeUnlock", TypeUnlock::NONE);
  theme.RequireUnlock.NumberRequire = row.Int("LevelReq", 0, kIntMax);
  return theme;
}

DailyChallengeMapData ToDailyChallengeMapData(RowReader& row) {
  DailyChallengeMapData day;
  day.MapID = DealFileName(row, "MapID");
  day.Day = row.Text("Day");
  return day;
}

// Column names are exact: this sheet spells "MapID" where the deal table has "MapId", and its
// "Winrate" is a whole number where the deal table's is a float.
NewDealData ToNewDealData(RowReader& row) {
  NewDealData deal;
  deal.ID = row.Int("ID");
  deal.MapID = DealFileName(row, "MapID");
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

// The plain string return type makes ParseTable build a list of strings for this table.
std::string ToTutorialText(RowReader& row) { return row.Text("Text"); }

}  // namespace freecell
