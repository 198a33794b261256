// Loading every table: the delivered folder, the private folder's precedence,
// missing files, and the start-up report of tables the rules cannot use.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "config/ConfigManager.h"
#include "config/FileTextSource.h"
#include "config/TableChecks.h"
#include "config/TableConverters.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

// Runs ConfigManager against fixture folders on disk and against texts held in memory, then
// compares the filled holders and the captured log with fixed values. gtest builds a new fixture
// object for each TEST_F, so nothing loaded in one test reaches the next. The InitData tests call
// the single-table step directly with a vector, a source and a converter. The parameterised cases
// at the end load the delivered fixture data, damage it in memory and expect FindTableProblems to
// return one message. The expected counts and values mirror the fixture files, so the two have to
// change together.
class LoadTablesTest : public ::testing::Test {
 protected:
  FileTextSource delivered_{test::FixturePath("data")};
  FileTextSource private_{test::FixturePath("private")};
  ConfigManager config_;
};

TEST_F(LoadTablesTest, DeliveredTablesLoadCleanly) {
  LogCapture log;
  config_.LoadTables(delivered_);
  for (const auto& line : log.Lines()) {
    EXPECT_NE(line.level, LogLevel::Error) << line.text;
    EXPECT_NE(line.level, LogLevel::Warning) << line.text;
  }
  EXPECT_EQ(config_.LevelUserConfig.ListLevelUserData.size(), 4u);
  EXPECT_EQ(config_.MapConfig.ListMapData.size(), 6u);
  EXPECT_EQ(config_.GoalConfig.ListGoal.size(), 5u);
  EXPECT_EQ(config_.RankConfig.ListRankData.size(), 3u);
  EXPECT_EQ(config_.DailyChallengeConfig.ListMapDataChallenge.size(), 4u);
  EXPECT_EQ(config_.NewDealConfig.ListNewDealType1_100.size(), 2u);
  EXPECT_EQ(config_.NewDealConfig.ListNewDealType2_30[0].MapID, "Map_2_30_a");
  EXPECT_EQ(config_.SettingConfig.listFakeLeaderboard.size(), 3u);
  EXPECT_EQ(config_.SettingConfig.ArrTextTutorial.size(), 2u);
  // This empty result is the baseline for TableProblemsTest: a problem in the fixture data itself
  // would add a second message to its cases.
  EXPECT_TRUE(FindTableProblems(config_).empty());
}

TEST_F(LoadTablesTest, ADealTableLeftOutIsNeitherReadNorMissed) {
  test::MemoryTextSource empty;
  LogCapture log;
  config_.LoadTables(delivered_, nullptr, TableChoice{false});
  EXPECT_TRUE(config_.MapConfig.ListMapData.empty());
  EXPECT_EQ(config_.GoalConfig.ListGoal.size(), 5u) << "the other tables load";
  EXPECT_FALSE(log.Contains("MapConfig.csv"));
  // Loading from an empty source would normally log a missing-file error for the table. The same
  // capture covers both loads, so the check below rules the name out for each of them.
  config_.LoadTables(empty, nullptr, TableChoice{false});
  EXPECT_FALSE(log.Contains("MapConfig.csv")) << "not even its absence is reported";
}

TEST_F(LoadTablesTest, ThemesOfTheThreeSheetsTogether) {
  config_.LoadTables(delivered_);
  const auto& all = config_.ThemeConfig.ListThemeData;
  ASSERT_EQ(all.size(), 7u);
  // The first and last rows pin the order in which the sheets are joined: background rows lead and
  // card faces close the list.
  EXPECT_EQ(all.front().Type, ThemeType::Background);
  EXPECT_EQ(all.back(), (ThemeData{ThemeType::CardFace, 2, {TypeUnlock::LEVEL, 5}}));
  EXPECT_EQ(config_.ThemeConfig.GetListCardBack().size(), 1u);
  EXPECT_EQ(config_.ThemeConfig.GetListTheme().size(), 3u);
}

TEST_F(LoadTablesTest, TuningSheetFillsEveryHolder) {
  config_.LoadTables(delivered_);
  const SettingConfigManager& s = config_.SettingConfig;
  EXPECT_EQ(s.MaxLevelUser, 5);
  EXPECT_FLOAT_EQ(s.TimeWaitNextAutoHint, 12.5f);
  EXPECT_FLOAT_EQ(s.TimeWaitNextShowBottomBar, 8.0f);
  EXPECT_FLOAT_EQ(s.TimeMoveCard, 0.3f);
  EXPECT_EQ(s.activeCardColor, (Color{255, 255, 255, 255}));
  EXPECT_EQ(s.blockCardColor, (Color{128, 128, 128, 128}));
  EXPECT_EQ(s.PaddingTopCardCloseNormal, 31);
  EXPECT_EQ(s.PaddingTopCardCantMoveScaledLandscape, 29);
  EXPECT_EQ(s.PaddingTopCardCanMoveNormalLandscape4x3, 47);
  EXPECT_EQ(s.TotalCardCanScale, 13);
  EXPECT_EQ(s.MaxCardAutoScale_2x1, 15);
  // Plain equality works because 118.5 and 166 have exact float values; 0.3 above has none, hence
  // the tolerant comparison there.
  EXPECT_EQ(s.CardSize3x4Landscape, (Vec2{118.5f, 166}));
  // The tuning values are spread over several holders, so from here on the checks leave
  // SettingConfig and look at the others.
  EXPECT_EQ(config_.LevelUserConfig.ExpDailyChallengeAdd, 20);
  EXPECT_EQ(config_.MapConfig.MaxLevelMap, 6);
  EXPECT_EQ(config_.GoalConfig.MaxGoalCanPick, 3);
  EXPECT_EQ(config_.ThemeConfig.idBgRatingReward, 2);
  EXPECT_EQ(config_.NewDealConfig.TotalMapType4, 7);
}

TEST_F(LoadTablesTest, PrivateFolderTakesPrecedence) {
  LogCapture log;
  config_.LoadTables(delivered_, &private_);
  // Two rows instead of the delivered three show that the private table replaces the delivered one
  // and is not merged with it.
  ASSERT_EQ(config_.RankConfig.ListRankData.size(), 2u);
  EXPECT_EQ(config_.RankConfig.ListRankData[0].Title, "Rookie");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Table RankConfig.csv is read from"));
  EXPECT_EQ(config_.GoalConfig.ListGoal.size(), 5u);  // not in the private folder
}

TEST_F(LoadTablesTest, LookupsDrawFromTheLoadedTables) {
  config_.LoadTables(delivered_);
  // One script feeds all three lookups in call order, so reordering them, or drawing once more in
  // one of them, shifts what the later ones receive. Once it runs out, ScriptedRandom returns the
  // lower bound of the range asked for.
  test::ScriptedRandom random{4, 0, 0, 1};
  config_.SetRandomSource(random);
  EXPECT_EQ(config_.GoalConfig.GetRandomGoal()->Type, TypeGoal::USE_HINT_LESS);
  EXPECT_EQ(config_.NewDealConfig.GetNameMap(2, 0, 0, 0), "Map_2_60_a");
  auto rows = config_.SettingConfig.GetRandom2DataFromLeaderboard();
  EXPECT_EQ(rows[0].Name, "Alice");
  EXPECT_EQ(rows[1].Name, "Bob");
}

TEST(InitDataTest, MissingFileKeepsThePreviousContent) {
  LogCapture log;
  test::MemoryTextSource empty;
  std::vector<RankData> ranks{{0, "Kept", 0}};
  EXPECT_FALSE(ConfigManager::InitData(ranks, empty, "RankConfig.csv", ToRankData));
  // A failed read must leave the vector alone, neither cleared nor half filled.
  EXPECT_EQ(ranks, (std::vector<RankData>{{0, "Kept", 0}}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Data config is null, Please download before Init Data"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "memory:RankConfig.csv"));
}

TEST(InitDataTest, PresentFileReplacesTheContent) {
  test::MemoryTextSource source{{"RankConfig.csv", "Id,Title,ScoreRequire\n0,New,0\n"}};
  // Starting with more rows than the file holds exposes a converter loop that overwrites in place
  // or appends: "Older" would survive.
  std::vector<RankData> ranks{{0, "Old", 0}, {1, "Older", 0}};
  EXPECT_TRUE(ConfigManager::InitData(ranks, source, "RankConfig.csv", ToRankData));
  EXPECT_EQ(ranks, (std::vector<RankData>{{0, "New", 0}}));
}

TEST(InitDataTest, ByteOrderMarkIsNotPartOfTheFirstColumn) {
  // With the three mark bytes left on, the first column would not be named "Id" and the 4 would
  // not be found. The last hex escape ends at "I" only because that is no hex digit; a column name
  // starting with A to F would need a split literal.
  test::MemoryTextSource source{{"RankConfig.csv", "\xEF\xBB\xBFId,Title,ScoreRequire\r\n4,Bom,0\r\n"}};
  std::vector<RankData> ranks;
  EXPECT_TRUE(ConfigManager::InitData(ranks, source, "RankConfig.csv", ToRankData));
  EXPECT_EQ(ranks, (std::vector<RankData>{{4, "Bom", 0}}));
}

TEST(InitDataTest, FileWithOnlyAHeaderEmptiesTheTable) {
  test::MemoryTextSource source{{"RankConfig.csv", "Id,Title,ScoreRequire"}};
  std::vector<RankData> ranks{{0, "Old", 0}};
  // A header without rows counts as a successful read, so the old row goes; a missing file returns
  // false and keeps it.
  EXPECT_TRUE(ConfigManager::InitData(ranks, source, "RankConfig.csv", ToRankData));
  EXPECT_TRUE(ranks.empty());
}

TEST(LoadTablesMissingTest, EveryMissingTableIsReportedAndTheRestLoads) {
  test::MemoryTextSource source{{"RankConfig.csv", "Id,Title,ScoreRequire\n0,Only,0\n"}};
  ConfigManager config;
  config.SettingConfig.TimeMoveCard = 0.5f;
  LogCapture log;
  config.LoadTables(source);
  EXPECT_EQ(config.RankConfig.ListRankData.size(), 1u);
  EXPECT_FLOAT_EQ(config.SettingConfig.TimeMoveCard, 0.5f);  // no tuning sheet: values stay
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing table file: memory:MapConfig.csv"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing table file: memory:SettingConfig.csv"));
  // An absent table is reported twice over: once as a missing file, and again here for what its
  // emptiness means to the rules.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GoalConfig.csv has no rows: no goal can be drawn"));
}

TEST(LoadTablesMissingTest, MissingThemeSheetKeepsItsRowsOnly) {
  test::MemoryTextSource source{{"CardFace.csv", "ID,TypeUnlock,LevelReq\n7,NONE,0\n"}};
  ConfigManager config;
  // Only the card face sheet is present, so face 1 gives way to face 7 while background 3 stays.
  // The expected {} also requires that NONE with level 0 equals the default unlock condition.
  config.ThemeConfig.ListThemeData = {{ThemeType::Background, 3, {}}, {ThemeType::CardFace, 1, {}}};
  LogCapture log;
  config.LoadTables(source);
  EXPECT_EQ(config.ThemeConfig.ListThemeData,
            (std::vector<ThemeData>{{ThemeType::Background, 3, {}}, {ThemeType::CardFace, 7, {}}}));
}

// Start-up report: each case breaks one table of a sound configuration.
struct ProblemCase {
  const char* name;
  // A plain function pointer accepts only lambdas without captures, so a case cannot carry state
  // of its own.
  void (*breakIt)(ConfigManager&);
  std::string reported;
};

class TableProblemsTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(TableProblemsTest, IsReported) {
  ConfigManager config;
  {
    LogCapture quiet;
    // The temporary source is gone after this statement, so the configuration must hold all that
    // the later check needs.
    config.LoadTables(FileTextSource(test::FixturePath("data")));
  }
  GetParam().breakIt(config);
  const std::vector<std::string> problems = FindTableProblems(config);
  // Exactly one message is allowed, so a case must damage the tables narrowly enough not to trip a
  // second rule.
  ASSERT_EQ(problems.size(), 1u) << GetParam().name;
  EXPECT_NE(problems[0].find(GetParam().reported), std::string::npos) << problems[0];
}

// The cases lean on fixture numbers. MaxLevelUser is 5, so a cap of 7 leaves 6 and 7 without rows,
// yet only the first gap, 6, is reported. The cap 2147483647 is the largest 32-bit integer: the
// check has to stop at that first gap, as walking on would take billions of steps. For the tier
// case, the deal at index 3 must be the only one of tier 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableProblemsTest,
    ::testing::Values(
        ProblemCase{"NoGoals", [](ConfigManager& c) { c.GoalConfig.ListGoal.clear(); },
                    "GoalConfig.csv has no rows"},
        ProblemCase{"TooFewGoalIds", [](ConfigManager& c) { c.GoalConfig.MaxGoalCanPick = 6; },
                    "has 5 distinct goal ids but a player holds MaxGoalCanPick = 6"},
        ProblemCase{"NoRanks", [](ConfigManager& c) { c.RankConfig.ListRankData.clear(); },
                    "RankConfig.csv has no rows"},
        ProblemCase{"NoFirstRank", [](ConfigManager& c) {
                      auto& ranks = c.RankConfig.ListRankData;
                      // Needs the row with Id 0 to come first in the fixture. Two ranks remain, so
                      // the table is not empty and the "no rows" message stays out.
                      ranks.erase(ranks.begin());
                    },
                    "no rank with Id 0"},
        ProblemCase{"LastRankCanBeLeft",
                    [](ConfigManager& c) { c.RankConfig.ListRankData.back().ScoreRequire = 5; },
                    "rank 2 can be left but there is no rank 3"},
        ProblemCase{"LevelGap", [](ConfigManager& c) { c.SettingConfig.MaxLevelUser = 7; },
                    "no row for level 6"},
        ProblemCase{"HugeLevelCap",
                    [](ConfigManager& c) { c.SettingConfig.MaxLevelUser = 2147483647; },
                    "no row for level 6; every level from 2 to MaxLevelUser = 2147483647"},
        ProblemCase{"TierWithoutDeals",
                    [](ConfigManager& c) { c.MapConfig.ListMapData[3].LevelTier = 1; },
                    "no deal for tier 4"},
        ProblemCase{"NoCardFaceZero",
                    [](ConfigManager& c) {
                      // Swaps all card faces for a single one with ID 4, so the sheet still has a
                      // row and only the absence of ID 0 is wrong.
                      c.ThemeConfig.ReplaceSheet(ThemeType::CardFace, {{ThemeType::CardFace, 4, {}}});
                    },
                    "CardFace.csv has no row with ID 0"},
        ProblemCase{"EmptyPool", [](ConfigManager& c) { c.NewDealConfig.ListNewDealType2_100.clear(); },
                    "NewDealConfigType2_100.csv has no rows"},
        ProblemCase{"OneSampleRow",
                    [](ConfigManager& c) { c.SettingConfig.listFakeLeaderboard.resize(1); },
                    "FakeLeaderboard.csv needs at least two rows"},
        ProblemCase{"NoTutorial", [](ConfigManager& c) { c.SettingConfig.ArrTextTutorial.clear(); },
                    "TutorialText.csv has no rows"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell
