// Each table's converter on its fixture under fixtures/data, and the
// reporting of rows a converter cannot build.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "config/FileTextSource.h"
#include "config/TableConverters.h"
#include "config/TableReader.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

// The source is rooted at the fixture folder, so each test names a sheet by its bare file name.
// The capture lives as long as the test, so anything the reader logs goes to it.
class ConverterFixtureTest : public ::testing::Test {
 protected:
  template <typename Convert>
  auto Read(std::string_view file, Convert convert) {
    // The converter decides the record type: `RecordOf<Convert>` names what it yields, so one
    // helper serves every table without spelling out template arguments.
    auto records = ReadCSV(source_, file, convert);
    EXPECT_TRUE(records.has_value()) << file;
    // A fatal assertion cannot be used in a function that returns a value, so a sheet that fails
    // to load is recorded as a failure and comes back as an empty vector. Callers must therefore
    // assert the size before they index.
    return records ? std::move(*records) : std::vector<RecordOf<Convert>>{};
  }

  FileTextSource source_{test::FixturePath("data")};
  LogCapture log_;
};

TEST_F(ConverterFixtureTest, Levels) {
  auto levels = Read("LevelUserConfig.csv", ToLevelUserData);
  // ASSERT rather than EXPECT, because the next lines index into the vector and a shorter result
  // would be read out of bounds.
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_EQ(levels[0], (LevelUserData{2, 100}));
  EXPECT_EQ(levels[3], (LevelUserData{5, 250}));
}

TEST_F(ConverterFixtureTest, DealsWithTheirTierLists) {
  auto deals = Read("MapConfig.csv", ToMapData);
  ASSERT_EQ(deals.size(), 6u);
  const MapData& first = deals[0];
  EXPECT_EQ(first.Level, 1);
  EXPECT_EQ(first.MapId, "Map_1");
  EXPECT_FLOAT_EQ(first.WinRate, 0.95f);
  EXPECT_EQ(first.LevelTier, 1);
  EXPECT_FLOAT_EQ(first.AvgTries, 1.25f);
  // The sheet has one column per tier, and the converter gathers the five into one list whose
  // entries carry the tier number, counted from 1. Gains and losses are gathered in the same way.
  EXPECT_EQ(first.ListTierWinrate,
            (std::vector<TierData>{{1, 0.98f}, {2, 0.96f}, {3, 0.9f}, {4, 0.85f}, {5, 0.8f}}));
  EXPECT_EQ(first.ListTierGain,
            (std::vector<TierData>{{1, 0.1f}, {2, 0.05f}, {3, 0}, {4, 0}, {5, 0}}));
  EXPECT_EQ(first.ListTierLoss,
            (std::vector<TierData>{{1, -0.2f}, {2, -0.1f}, {3, 0}, {4, 0}, {5, 0}}));
  EXPECT_EQ(deals[2].MapId, "Map_3");  // quoted in the sheet
  EXPECT_FLOAT_EQ(deals[2].AvgTries, 2.0f);  // an integer cell in a float column
}

TEST_F(ConverterFixtureTest, Goals) {
  auto goals = Read("GoalConfig.csv", ToGoalData);
  ASSERT_EQ(goals.size(), 5u);
  EXPECT_EQ(goals[0], (GoalData{1, TypeGoal::WIN_GAME_SECOND, {120.0f}, 20}));
  EXPECT_EQ(goals[1], (GoalData{2, TypeGoal::WIN_GAME_MOVES, {100.0f}, 15}));
  EXPECT_EQ(goals[3], (GoalData{4, TypeGoal::USE_LIMIT_FREECELL, {2.0f}, 10}));  // "2.0"
  EXPECT_EQ(goals[4].Type, TypeGoal::USE_HINT_LESS);
}

TEST_F(ConverterFixtureTest, Ranks) {
  auto ranks = Read("RankConfig.csv", ToRankData);
  ASSERT_EQ(ranks.size(), 3u);
  EXPECT_EQ(ranks[0], (RankData{0, "Novice", 100}));
  EXPECT_EQ(ranks[2], (RankData{2, "Master", 0}));
}

TEST_F(ConverterFixtureTest, ThemesTakeTheKindOfTheirSheet) {
  // The converter needs the theme kind as a second argument, which the reader does not pass. The
  // lambda fixes it, so the kind comes from the caller and not from a cell.
  auto faces = Read("CardFace.csv", [](RowReader& r) { return ToThemeData(r, ThemeType::CardFace); });
  ASSERT_EQ(faces.size(), 3u);
  EXPECT_EQ(faces[0], (ThemeData{ThemeType::CardFace, 0, {TypeUnlock::NONE, 0}}));
  EXPECT_EQ(faces[2], (ThemeData{ThemeType::CardFace, 2, {TypeUnlock::LEVEL, 5}}));
  auto backgrounds =
      Read("ThemeConfig.csv", [](RowReader& r) { return ToThemeData(r, ThemeType::Background); });
  ASSERT_EQ(backgrounds.size(), 3u);
  EXPECT_EQ(backgrounds[1], (ThemeData{ThemeType::Background, 1, {TypeUnlock::TROPHY, 3}}));
}

TEST_F(ConverterFixtureTest, DailyCalendar) {
  auto days = Read("DailyChallengeConfig.csv", ToDailyChallengeMapData);
  ASSERT_EQ(days.size(), 4u);
  // The day stays text in its two-digit form, the same form that the calendar lookup compares
  // against.
  EXPECT_EQ(days[0], (DailyChallengeMapData{"DailyChallenge_1_0", "01/01"}));
}

TEST_F(ConverterFixtureTest, NewDealPools) {
  auto pool = Read("NewDealConfigType2_60.csv", ToNewDealData);
  ASSERT_EQ(pool.size(), 2u);
  EXPECT_EQ(pool[1], (NewDealData{2, "Map_2_60_b", 60}));
}

TEST_F(ConverterFixtureTest, SampleLeaderboardAndTutorial) {
  auto rows = Read("FakeLeaderboard.csv", ToLeaderboardData);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], (LeaderboardData{false, 2, "Bob", 8000}));
  auto pages = Read("TutorialText.csv", ToTutorialText);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1], "Use the four free cells to hold one card each");
}

// A theme built in code has to start out unlocked, so level 0 already passes the check.
TEST(ThemeDataTest, MadeWithoutARowNeedsNothing) {
  ThemeData theme;
  EXPECT_EQ(theme.RequireUnlock, (RequireUnlock{TypeUnlock::NONE, 0}));
  EXPECT_TRUE(theme.ReCheckWithLevelNumber(0));
  theme.RequireUnlock = {TypeUnlock::LEVEL, 3};
  // The required level is inclusive: with a requirement of 3, level 2 fails and level 3 passes.
  EXPECT_FALSE(theme.ReCheckWithLevelNumber(2));
  EXPECT_TRUE(theme.ReCheckWithLevelNumber(3));
}

// Bad rows: each case is one faulty line after a good one; the good rows load,
// the bad one is named by table, line and column.
struct BadRowCase {
  const char* name;
  std::string text;
  // How many records survive, counting good rows before and after the faulty one.
  std::size_t rowsKept;
  // A fragment of the expected message; some cases leave out the table name and start at the line
  // number.
  std::string reported;
};

class BadGoalRowTest : public ::testing::TestWithParam<BadRowCase> {};

TEST_P(BadGoalRowTest, IsReportedAndSkipped) {
  LogCapture log;
  // Parsing straight from text needs no fixture file, and the table name passed here is the one
  // that appears in the messages.
  auto goals = ParseTable("GoalConfig.csv", GetParam().text, ToGoalData);
  EXPECT_EQ(goals.size(), GetParam().rowsKept);
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().reported)) << GetParam().name;
  EXPECT_TRUE(log.Contains(LogLevel::Error, "row skipped"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadGoalRowTest,
    ::testing::Values(
        BadRowCase{"UnknownType", "Id,Type,Progress,Bonus\n1,USE_HINT_LESS,1,5\n2,WIN_FAST,3,5\n3,USE_UNDO_LESS,2,5",
                   2, "GoalConfig.csv line 3: column \"Type\" holds \"WIN_FAST\", which is no TypeGoal"},
        BadRowCase{"TypeWrongCase", "Id,Type,Progress,Bonus\n1,USE_HINT_LESS,1,5\n2,use_hint_less,3,5",
                   1, "line 3: column \"Type\" holds \"use_hint_less\""},
        BadRowCase{"ShortRowLacksBonus", "Id,Type,Progress,Bonus\n1,USE_HINT_LESS,1,5\n2,USE_HINT_LESS,3",
                   1, "GoalConfig.csv line 3: column \"Bonus\" is missing"},
        BadRowCase{"NoProgressColumn", "Id,Type,Bonus\n1,USE_HINT_LESS,5", 0,
                   "line 2: column \"Progress\" is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// One row lacks several columns, and both the second tier and the later average are reported. The
// converter must not stop at the first missing column, so that one run names them all.
TEST(BadRowTest, DealRowWithoutATierColumnIsSkipped) {
  LogCapture log;
  auto deals = ParseTable("MapConfig.csv",
                          "Level,MapId,Winrate,Level Tier,Tier 1 Winrate\n1,Map_1,0.5,1,0.5", ToMapData);
  EXPECT_TRUE(deals.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "column \"Tier 2 Winrate\" is missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "column \"Avg Tries\" is missing"));
}

// Text is treated more leniently than numbers: a missing Bonus drops a goal row, while a missing
// Title gives an empty string, keeps the row and logs nothing.
TEST(BadRowTest, AbsentTextColumnIsEmptyText) {
  LogCapture log;
  auto ranks = ParseTable("RankConfig.csv", "Id,ScoreRequire\n0,100", ToRankData);
  ASSERT_EQ(ranks.size(), 1u);
  EXPECT_EQ(ranks[0].Title, "");
  EXPECT_TRUE(log.Lines().empty());
}

// A cell that is present but not numeric is a different case from a missing one: "lots" reads as 0
// and the row stays.
TEST(BadRowTest, UnparsableNumberReadsZeroWithoutSkipping) {
  auto ranks = ParseTable("RankConfig.csv", "Id,Title,ScoreRequire\n0,Novice,lots", ToRankData);
  ASSERT_EQ(ranks.size(), 1u);
  EXPECT_EQ(ranks[0].ScoreRequire, 0);
}

}  // namespace
}  // namespace freecell
