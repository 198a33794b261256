/*
 * Holds the fixed list of table files, each with its short key, address setting and required
 * columns, and answers lookups in it. The column arrays come first because the entries only refer
 * to them. Everything is constexpr data with static lifetime, so the spans and pointers handed out
 * stay valid for the whole run and nobody has to free them.
 */
#include "config/TableCatalog.h"

#include <array>

namespace freecell {
namespace {

namespace f = table_files;

constexpr std::array<std::string_view, 2> kLevelColumns{"Level User", "Required XP"};
constexpr std::array<std::string_view, 20> kDealColumns{
    "Level",         "MapId",         "Winrate",       "Level Tier",    "Tier 1 Winrate",
    "Tier 2 Winrate", "Tier 3 Winrate", "Tier 4 Winrate", "Tier 5 Winrate", "Avg Tries",
    "Tier 1 Gain",   "Tier 2 Gain",   "Tier 3 Gain",   "Tier 4 Gain",   "Tier 5 Gain",
    "Tier 1 Loss",   "Tier 2 Loss",   "Tier 3 Loss",   "Tier 4 Loss",   "Tier 5 Loss"};
constexpr std::array<std::string_view, 4> kGoalColumns{"Id", "Type", "Progress", "Bonus"};
constexpr std::array<std::string_view, 3> kRankColumns{"Id", "Title", "ScoreRequire"};
// Shared by the background, card back and card face tables, so a change here alters the header
// required of all three.
constexpr std::array<std::string_view, 3> kThemeColumns{"ID", "TypeUnlock", "LevelReq"};
constexpr std::array<std::string_view, 2> kDailyColumns{"MapID", "Day"};
// Shared by the six new-deal pools.
constexpr std::array<std::string_view, 3> kNewDealColumns{"ID", "MapID", "Winrate"};
constexpr std::array<std::string_view, 2> kSettingColumns{"Name", "Value"};
constexpr std::array<std::string_view, 3> kLeaderboardColumns{"Rank", "Name", "Score"};
constexpr std::array<std::string_view, 1> kTutorialColumns{"Text"};

// The size must follow the number of entries: one too many does not compile, but one too few
// compiles and leaves a blank entry at the end, which AllTables would hand out as well.
constexpr std::array<TableInfo, 17> kTables{{
    {"levels", f::kLevels, "LevelUserConfigURL", kLevelColumns},
    {"backgrounds", f::kBackgrounds, "BackgroundConfigURL", kThemeColumns},
    {"cardbacks", f::kCardBacks, "CardBackConfigURL", kThemeColumns},
    {"cardfaces", f::kCardFaces, "CardFaceConfigURL", kThemeColumns},
    {"daily", f::kDailyChallenge, "DailyChallengeURL", kDailyColumns},
    {"deals", f::kDeals, "MapConfig", kDealColumns},
    {"goals", f::kGoals, "GoalConfig", kGoalColumns},
    {"ranks", f::kRanks, "RankConfig", kRankColumns},
    {"newdeal1_30", f::kNewDealType1_30, "NewDealConfigType1_30_URL", kNewDealColumns},
    {"newdeal1_60", f::kNewDealType1_60, "NewDealConfigType1_60_URL", kNewDealColumns},
    {"newdeal1_100", f::kNewDealType1_100, "NewDealConfigType1_100_URL", kNewDealColumns},
    {"newdeal2_30", f::kNewDealType2_30, "NewDealConfigType2_30_URL", kNewDealColumns},
    {"newdeal2_60", f::kNewDealType2_60, "NewDealConfigType2_60_URL", kNewDealColumns},
    {"newdeal2_100", f::kNewDealType2_100, "NewDealConfigType2_100_URL", kNewDealColumns},
    {"settings", f::kSettings, "SettingConfigURL", kSettingColumns},
    {"leaderboard", f::kFakeLeaderboard, "FakeLeaderboardURL", kLeaderboardColumns},
    {"tutorial", f::kTutorial, "TutorialTextURL", kTutorialColumns},
}};

}  // namespace

std::span<const TableInfo> AllTables() { return kTables; }

// Matches the whole text, case included, and returns the first hit. "deals" and "MapConfig.csv"
// lead to the same entry, while "MapConfig" finds nothing because address settings are not
// searched.
const TableInfo* FindTable(std::string_view keyOrFile) {
  for (const TableInfo& table : kTables) {
    if (table.Key == keyOrFile || table.File == keyOrFile) return &table;
  }
  return nullptr;
}

}  // namespace freecell
