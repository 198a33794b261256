/*
 * Tests the loaded tables against each other and collects one message per gap found.
 * FindTableProblems passes a single list through one helper per group of tables, then looks at the
 * daily challenge, leaderboard and tutorial lists itself. A helper that meets an empty table
 * reports just that and returns, so one cause does not set off a string of follow-up messages.
 * Goals and levels are measured against MaxGoalCanPick and MaxLevelUser, so the settings have to
 * be in place before the checks run.
 */
#include "config/TableChecks.h"

#include <algorithm>
#include <set>

#include "config/ConfigManager.h"
#include "config/TableCatalog.h"

namespace freecell {
namespace {

namespace f = table_files;

// TableConverters.cpp bounds the "Level Tier" column with its own copy of this range. Change both
// together: a tier added only here would be reported as having no deal, and one added only there
// would go unchecked.
constexpr std::int32_t kLowestTier = 1;
constexpr std::int32_t kHighestTier = 5;

// `consequence` is a clause without a full stop, as the sentence is built around it:
// "RankConfig.csv has no rows: a new player has no rank. Add rows to data/Config/RankConfig.csv".
std::string NoRows(std::string_view file, std::string_view consequence) {
  return std::string(file) + " has no rows: " + std::string(consequence) + ". Add rows to data/Config/" +
         std::string(file);
}

void CheckGoals(const GoalConfigManager& goals, std::vector<std::string>& problems) {
  if (goals.ListGoal.empty()) {
    problems.push_back(NoRows(f::kGoals, "no goal can be drawn"));
    return;
  }
  std::set<std::int32_t> ids;
  // The set collapses repeated ids, so ids 1, 1, 2 count as two goals and fall short of a
  // MaxGoalCanPick of 3.
  for (const GoalData& goal : goals.ListGoal) ids.insert(goal.Id);
  // Held goals have distinct ids, so the draws need at least that many.
  if (static_cast<std::int32_t>(ids.size()) < goals.MaxGoalCanPick) {
    problems.push_back(std::string(f::kGoals) + " has " + std::to_string(ids.size()) +
                       " distinct goal ids but a player holds MaxGoalCanPick = " +
                       std::to_string(goals.MaxGoalCanPick) + " different goals. Add goals");
  }
}

// Follows the ladder by id, not by row order. Ids 0, 1, 2 with ScoreRequire 100, 200, 0 pass; if
// the last were 300, rank 2 could be left and the absent rank 3 would be reported.
void CheckRanks(const RankConfigManager& ranks, std::vector<std::string>& problems) {
  if (ranks.ListRankData.empty()) {
    problems.push_back(NoRows(f::kRanks, "a new player has no rank"));
    return;
  }
  if (!ranks.GetRankWithId(0)) {
    problems.push_back(std::string(f::kRanks) + " has no rank with Id 0, the first rank");
  }
  for (const RankData& rank : ranks.ListRankData) {
    // A ScoreRequire of 0 marks a rank that is never left, so it needs no successor.
    if (rank.ScoreRequire != 0 && !ranks.GetRankWithId(rank.Id + 1)) {
      problems.push_back(std::string(f::kRanks) + ": rank " + std::to_string(rank.Id) +
                         " can be left but there is no rank " + std::to_string(rank.Id + 1) +
                         "; the last rank needs ScoreRequire 0");
    }
  }
}

// Takes the whole config because the upper bound lives in the settings, not in the level table.
// With rows for 2, 3 and 5 and MaxLevelUser 5, the message names level 4. Level 1 needs no row,
// and rows above the maximum are ignored.
void CheckLevels(const ConfigManager& config, std::vector<std::string>& problems) {
  const auto& levels = config.LevelUserConfig;
  if (levels.ListLevelUserData.empty()) {
    problems.push_back(NoRows(f::kLevels, "no level can be gained"));
    return;
  }
  const std::int32_t maxLevel = config.SettingConfig.MaxLevelUser;
  std::set<std::int32_t> ids;
  for (const LevelUserData& row : levels.ListLevelUserData) ids.insert(row.LevelId);
  // Stops at the first gap, so a huge MaxLevelUser costs no more than the table's size.
  for (std::int32_t level = 2; level <= maxLevel; ++level) {
    if (!ids.contains(level)) {
      problems.push_back(std::string(f::kLevels) + " has no row for level " +
                         std::to_string(level) + "; every level from 2 to MaxLevelUser = " +
                         std::to_string(maxLevel) + " needs one");
      return;  // one message is enough to point at the gap
    }
  }
}

void CheckDeals(const MapConfigManager& deals, std::vector<std::string>& problems) {
  if (deals.ListMapData.empty()) {
    problems.push_back(NoRows(f::kDeals, "no deal can be dealt"));
    return;
  }
  for (std::int32_t tier = kLowestTier; tier <= kHighestTier; ++tier) {
    // The search runs afresh for each tier, so every tier without a deal gets its own message.
    const bool any = std::any_of(deals.ListMapData.begin(), deals.ListMapData.end(),
                                 [tier](const MapData& map) { return map.LevelTier == tier; });
    if (!any) {
      problems.push_back(std::string(f::kDeals) + " has no deal for tier " + std::to_string(tier) +
                         "; a player of that tier gets no new deal");
    }
  }
}

void CheckThemes(const ThemeConfigManager& themes, std::vector<std::string>& problems) {
  const std::pair<ThemeType, std::string_view> offered[] = {
      {ThemeType::Background, f::kBackgrounds},
      {ThemeType::CardFace, f::kCardFaces},
  };
  for (const auto& [kind, file] : offered) {
    // RowsOf builds a new vector at each call. Keeping it in a local makes the begin and end
    // iterators below belong to the same list.
    const std::vector<ThemeData> rows = themes.RowsOf(kind);
    if (rows.empty()) {
      problems.push_back(NoRows(file, "the theme popup has nothing to offer"));
    } else if (std::none_of(rows.begin(), rows.end(), [](const ThemeData& t) { return t.Id == 0; })) {
      problems.push_back(std::string(file) + " has no row with ID 0, the theme of a new profile");
    }
  }
}

// The pairs tie each pool to the file named in its message, and a new pool needs an entry here to
// be checked. They hold pointers so that the pools are not copied.
void CheckNewDealPools(const NewDealConfigManager& pools, std::vector<std::string>& problems) {
  const std::pair<const std::vector<NewDealData>*, std::string_view> all[] = {
      {&pools.ListNewDealType1_30, f::kNewDealType1_30},
      {&pools.ListNewDealType1_60, f::kNewDealType1_60},
      {&pools.ListNewDealType1_100, f::kNewDealType1_100},
      {&pools.ListNewDealType2_30, f::kNewDealType2_30},
      {&pools.ListNewDealType2_60, f::kNewDealType2_60},
      {&pools.ListNewDealType2_100, f::kNewDealType2_100},
  };
  for (const auto& [pool, file] : all) {
    if (pool->empty()) problems.push_back(NoRows(file, "no new deal can be picked from it"));
  }
}

}  // namespace

std::vector<std::string> FindTableProblems(const ConfigManager& config, TableChoice loaded) {
  std::vector<std::string> problems;
  CheckGoals(config.GoalConfig, problems);
  CheckRanks(config.RankConfig, problems);
  CheckLevels(config, problems);
  // When the deal table was left out on purpose its list is empty, and without this test that
  // would be reported as a fault.
  if (loaded.Deals) CheckDeals(config.MapConfig, problems);
  CheckThemes(config.ThemeConfig, problems);
  CheckNewDealPools(config.NewDealConfig, problems);
  if (config.DailyChallengeConfig.ListMapDataChallenge.empty()) {
    problems.push_back(NoRows(f::kDailyChallenge, "no day has a deal"));
  }
  // Just the number of rows is tested here; an empty table gets this same message rather than the
  // NoRows one.
  if (config.SettingConfig.listFakeLeaderboard.size() < 2) {
    problems.push_back(std::string(f::kFakeLeaderboard) +
                       " needs at least two rows: two different sample rows are shown");
  }
  if (config.SettingConfig.ArrTextTutorial.empty()) {
    problems.push_back(NoRows(f::kTutorial, "the how-to-play popup has no pages"));
  }
  return problems;
}

}  // namespace freecell
