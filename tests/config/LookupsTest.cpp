// The table lookups: goals, themes, the daily calendar, new-deal picks, the
// sample leaderboard and the card and hint sizes.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "config/DailyChallengeConfigManager.h"
#include "config/GoalConfigManager.h"
#include "config/NewDealConfigManager.h"
#include "config/SettingConfigManager.h"
#include "config/ThemeConfigManager.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

TEST(GoalLookupTest, RandomGoalIsUniformOverTheTable) {
  GoalConfigManager goals;
  goals.ListGoal = {{1, TypeGoal::USE_HINT_LESS, {1}, 5}, {2, TypeGoal::USE_UNDO_LESS, {3}, 5},
                    {3, TypeGoal::WIN_GAME_MOVES, {90}, 5}};
  // The scripted source hands out the listed numbers and records the bounds it was asked for,
  // which makes a random pick predictable. Index 2 selects the third row, whose Id is 3.
  test::ScriptedRandom random{2};
  goals.SetRandomSource(random);
  EXPECT_EQ(goals.GetRandomGoal()->Id, 3);
  ASSERT_EQ(random.asked.size(), 1u);
  // The upper bound is exclusive and equals the row count, so each of the indexes 0 to 2 can come
  // up.
  EXPECT_EQ(random.asked[0], std::make_pair(0, 3));
}

TEST(GoalLookupTest, EmptyTableDrawsNothing) {
  LogCapture log;
  GoalConfigManager goals;
  EXPECT_EQ(goals.GetRandomGoal(), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "goal table is empty"));
}

// Duplicate ids are not rejected; the earlier row wins, so id 7 gives the bonus 5 and not 9.
TEST(GoalLookupTest, ByIdTakesTheFirstMatchingRow) {
  GoalConfigManager goals;
  goals.ListGoal = {{7, TypeGoal::USE_HINT_LESS, {1}, 5}, {7, TypeGoal::USE_UNDO_LESS, {3}, 9}};
  EXPECT_EQ(goals.GetGoalWithId(7)->BonusGoal, 5);
  EXPECT_EQ(goals.GetGoalWithId(8), std::nullopt);
}

struct DescriptionCase {
  TypeGoal type;
  float threshold;
  std::string text;
};

class GoalDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(GoalDescriptionTest, Text) {
  GoalData goal{1, GetParam().type, {GetParam().threshold}, 10};
  EXPECT_EQ(GoalConfigManager::GetDescriptionGoal(goal), GetParam().text);
}

// Whole thresholds are written without decimals, as in "120 secs", while 2.5 keeps its fraction. A
// type outside the enum gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalDescriptionTest,
    ::testing::Values(DescriptionCase{TypeGoal::WIN_GAME_SECOND, 120, "Win the game in 120 secs"},
                      DescriptionCase{TypeGoal::WIN_GAME_MOVES, 100, "Win the game in 100 moves"},
                      DescriptionCase{TypeGoal::USE_UNDO_LESS, 3, "Use undo less than 3 times"},
                      DescriptionCase{TypeGoal::USE_LIMIT_FREECELL, 2, "Use only 2 Free Cells"},
                      DescriptionCase{TypeGoal::USE_HINT_LESS, 1, "Use Hint less than 1 times"},
                      DescriptionCase{TypeGoal::USE_HINT_LESS, 2.5f, "Use Hint less than 2.5 times"},
                      DescriptionCase{static_cast<TypeGoal>(9), 3, ""}));

TEST(ThemeLookupTest, ListsByKindInTableOrder) {
  ThemeConfigManager themes;
  themes.ListThemeData = {{ThemeType::Background, 0, {}}, {ThemeType::CardFace, 4, {}},
                          {ThemeType::Background, 2, {}}, {ThemeType::CardBack, 1, {}},
                          {ThemeType::CardFace, 3, {}}};
  // Reduces rows to their ids, so that a comparison shows both the filtering and the order, which
  // is that of the table and not sorted: 4 comes before 3.
  auto ids = [](const std::vector<ThemeData>& rows) {
    std::vector<int> out;
    for (const ThemeData& t : rows) out.push_back(t.Id);
    return out;
  };
  EXPECT_EQ(ids(themes.GetListTheme()), (std::vector<int>{0, 2}));
  EXPECT_EQ(ids(themes.GetListCardFace()), (std::vector<int>{4, 3}));
  EXPECT_EQ(ids(themes.GetListCardBack()), (std::vector<int>{1}));
}

TEST(ThemeLookupTest, ReplacingASheetKeepsTheOtherKinds) {
  ThemeConfigManager themes;
  themes.ListThemeData = {{ThemeType::CardFace, 0, {}}, {ThemeType::Background, 0, {}}};
  // No card back exists yet, so nothing is removed and row 5 goes to the end. The next call drops
  // card face 0 and appends 8 and 9, which is why the background now leads the list.
  themes.ReplaceSheet(ThemeType::CardBack, {{ThemeType::CardBack, 5, {}}});
  themes.ReplaceSheet(ThemeType::CardFace, {{ThemeType::CardFace, 8, {}}, {ThemeType::CardFace, 9, {}}});
  EXPECT_EQ(themes.ListThemeData,
            (std::vector<ThemeData>{{ThemeType::Background, 0, {}}, {ThemeType::CardBack, 5, {}},
                                    {ThemeType::CardFace, 8, {}}, {ThemeType::CardFace, 9, {}}}));
}

TEST(DailyLookupTest, FirstRowOfTheDayAndMonth) {
  DailyChallengeConfigManager calendar;
  // Keys are day first, then month: "05/03" is the fifth of March. The two rows for 15/05 show
  // that the earlier one is taken.
  calendar.ListMapDataChallenge = {{"A", "05/03"}, {"B", "15/05"}, {"C", "15/05"}};
  EXPECT_EQ(calendar.GetNameMap(year{2024} / month{5} / day{15}), "B");
  EXPECT_EQ(calendar.GetNameMap(year{1999} / month{3} / day{5}), "A");  // the year plays no part
  EXPECT_EQ(calendar.GetNameMap(year{2024} / month{3} / day{15}), std::nullopt);
  // Both parts are padded to two digits; without the zero, the first of December would not match a
  // key such as "01/12".
  EXPECT_EQ(FormatDayMonth(year{2024} / month{12} / day{1}), "01/12");
}

// New-deal picks: one case per branch of the win-rate rule. Every pool has two
// rows; the scripted random index 1 picks the "_b" row.
struct NewDealCase {
  const char* name;
  std::int32_t typeMap, totalDealPlayed, winningStreak, lossingStreak;
  // The win-rate class before the pick; 0, 1 and 2 stand for the pools named 30, 60 and 100.
  std::int32_t classBefore;
  std::string expected;
  // The class is state kept between picks, so each case checks what is left behind as well as the
  // name returned.
  std::int32_t classAfter;
};

class NewDealPickTest : public ::testing::TestWithParam<NewDealCase> {
 protected:
  NewDealPickTest() {
    // Row names carry their pool's name, so the result alone shows which pool was used.
    auto pool = [](const std::string& prefix) {
      return std::vector<NewDealData>{{1, prefix + "_a", 0}, {2, prefix + "_b", 0}};
    };
    pools_.ListNewDealType1_30 = pool("1_30");
    pools_.ListNewDealType1_60 = pool("1_60");
    pools_.ListNewDealType1_100 = pool("1_100");
    pools_.ListNewDealType2_30 = pool("2_30");
    pools_.ListNewDealType2_60 = pool("2_60");
    pools_.ListNewDealType2_100 = pool("2_100");
    pools_.SetRandomSource(random_);
  }
  NewDealConfigManager pools_;
  test::ScriptedRandom random_{1};
};

TEST_P(NewDealPickTest, Picks) {
  const NewDealCase& c = GetParam();
  // Set directly, so that a case can start from any class without playing through earlier picks.
  pools_.CurrentWinRate = c.classBefore;
  EXPECT_EQ(pools_.GetNameMap(c.typeMap, c.totalDealPlayed, c.winningStreak, c.lossingStreak),
            c.expected);
  EXPECT_EQ(pools_.CurrentWinRate, c.classAfter);
}

// Below 10 deals the class is reset to 1, whatever the streaks. From 10 on, 8 losses lower it by
// one and 5 wins raise it by one, held between 0 and 2; 7 losses or 4 wins leave it alone. With
// type 1, class 2 and 8 losses, the class becomes 1 and the pick is "1_60_b". An unknown type
// still moves the class, from 1 to 2, before it returns nothing, and a class of 7 is left as it
// is.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewDealPickTest,
    ::testing::Values(
        NewDealCase{"FewDealsResetClassToOne", 1, 9, 9, 0, 2, "1_60_b", 1},
        NewDealCase{"FewDealsIgnoreLosses", 2, 0, 0, 20, 0, "2_60_b", 1},
        NewDealCase{"LossesLowerTheClass", 1, 10, 0, 8, 2, "1_60_b", 1},
        NewDealCase{"LossesStopAtZero", 2, 10, 0, 8, 0, "2_30_b", 0},
        NewDealCase{"SevenLossesKeepTheClass", 1, 10, 0, 7, 2, "1_100_b", 2},
        NewDealCase{"ShortWinStreakKeepsTheClass", 2, 50, 4, 0, 0, "2_30_b", 0},
        NewDealCase{"WinsRaiseTheClass", 1, 10, 5, 0, 0, "1_60_b", 1},
        NewDealCase{"WinsStopAtTwo", 2, 10, 6, 0, 2, "2_100_b", 2},
        NewDealCase{"UnknownTypeYieldsNothing", 3, 10, 6, 0, 1, "", 2},
        NewDealCase{"ClassOutOfRangeYieldsNothing", 1, 10, 0, 0, 7, "", 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewDealPickTest, TypeFourNamesARandomNumberedDeal) {
  // Type 4 has no list of rows: the name is built from a number drawn below this total, so 4 gives
  // "Map_4_4".
  pools_.TotalMapType4 = 7;
  test::ScriptedRandom random{4};
  pools_.SetRandomSource(random);
  EXPECT_EQ(pools_.GetNameMap(4, 0, 0, 0), "Map_4_4");
  // The last drawn number stays readable after the call.
  EXPECT_EQ(pools_.randNum, 4);
  EXPECT_EQ(random.asked[0], std::make_pair(0, 7));
}

TEST_F(NewDealPickTest, RandomIndexCoversThePool) {
  EXPECT_EQ(pools_.GetNameMap(1, 0, 0, 0), "1_60_b");
  EXPECT_EQ(pools_.randNum, 1);
  EXPECT_EQ(random_.asked[0], std::make_pair(0, 2));
}

TEST_F(NewDealPickTest, EmptyPoolYieldsNothing) {
  LogCapture log;
  // With 0 deals played the class becomes 1, so this is the pool that the next call looks in.
  pools_.ListNewDealType1_60.clear();
  EXPECT_EQ(pools_.GetNameMap(1, 0, 0, 0), "");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "pool of type 1, class 1 is empty"));
}

class SampleLeaderboardTest : public ::testing::Test {
 protected:
  SampleLeaderboardTest() {
    settings_.listFakeLeaderboard = {{false, 1, "A", 30}, {false, 2, "B", 20}, {false, 3, "C", 10}};
  }
  StdRandomSource seeded_{12345};  // declared first: the manager keeps a pointer to it
  SettingConfigManager settings_;
};

TEST_F(SampleLeaderboardTest, SecondRowIsDrawnUntilItDiffers) {
  // The first draw takes index 2, row C. The next two draws repeat it and are rejected, and 0
  // gives row A, so four draws are made in all.
  test::ScriptedRandom random{2, 2, 2, 0};
  settings_.SetRandomSource(random);
  auto rows = settings_.GetRandom2DataFromLeaderboard();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Name, "C");
  EXPECT_EQ(rows[1].Name, "A");
  EXPECT_EQ(random.asked.size(), 4u);
}

TEST_F(SampleLeaderboardTest, NeverTheSameIndexTwice) {
  // A real generator with a fixed seed: the 200 rounds cover many repeated draws, yet a failure
  // can be reproduced.
  settings_.SetRandomSource(seeded_);
  for (int i = 0; i < 200; ++i) {
    auto rows = settings_.GetRandom2DataFromLeaderboard();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_NE(rows[0].Rank, rows[1].Rank);
  }
}

TEST_F(SampleLeaderboardTest, FewerThanTwoRowsReturnsWhatThereIs) {
  LogCapture log;
  // With a single row no second index could ever differ, so redrawing would not end; the short
  // table has to be handled before any drawing.
  settings_.listFakeLeaderboard.resize(1);
  EXPECT_EQ(settings_.GetRandom2DataFromLeaderboard().size(), 1u);
  settings_.listFakeLeaderboard.clear();
  EXPECT_TRUE(settings_.GetRandom2DataFromLeaderboard().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "two are needed"));
}

struct SizeCase {
  const char* name;
  bool isPortrait;
  float aspect;
  Vec2 card;
};

class CardSizeTest : public ::testing::TestWithParam<SizeCase> {
 protected:
  CardSizeTest() {
    // The three sizes differ, so a wrong choice of orientation or aspect shows up in the result.
    settings_.CardSizePotrait = {100, 140};
    settings_.CardSizeLandscape = {120, 168};
    settings_.CardSize3x4Landscape = {90, 126};
  }
  SettingConfigManager settings_;
};

TEST_P(CardSizeTest, ByOrientationAndAspect) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(settings_.GetSizeCard(c.isPortrait, c.aspect), c.card);
  EXPECT_EQ(settings_.GetSizeFreeCell(c.isPortrait, c.aspect), c.card);
  EXPECT_EQ(settings_.GetSizePile(c.isPortrait, c.aspect), c.card);
  // The hint frame is larger than the card by a fixed 15 in width and 20 in height, whatever size
  // was chosen.
  EXPECT_EQ(settings_.GetSizeHint(c.isPortrait, c.aspect),
            (Vec2{c.card.x + 15, c.card.y + 20}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardSizeTest,
    ::testing::Values(SizeCase{"Portrait", true, 1.7777778f, {100, 140}},
                      SizeCase{"PortraitOn4x3", true, 1.3333334f, {100, 140}},
                      SizeCase{"Landscape16x9", false, 1.7777778f, {120, 168}},
                      SizeCase{"Landscape4x3", false, 4.0f / 3.0f, {90, 126}},
                      SizeCase{"Landscape3x2", false, 1.5f, {90, 126}},
                      SizeCase{"LandscapeNear3x2", false, 1.5001f, {120, 168}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HintSizeTest, LogsOnlyOnA4x3Or3x2Landscape) {
  SettingConfigManager settings;
  settings.CardSize3x4Landscape = {90, 126};
  LogCapture log;
  settings.GetSizeHint(false, 1.5f);
  // The card of 90 by 126 plus the margin of 15 and 20 gives 105 by 146.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Size hint: (105, 146)"));
  // A fresh capture, so the line logged by the first call does not count against the two calls
  // that must stay silent.
  LogCapture quiet;
  settings.GetSizeHint(false, 1.7777778f);
  settings.GetSizeHint(true, 1.5f);
  EXPECT_TRUE(quiet.Lines().empty());
}

TEST(HintSizeTest, LandscapeHintScalesFrom16x9) {
  // 16:9 is the reference aspect, so the size comes back unchanged.
  const Vec2 same = SettingConfigManager::GetHintSizeLandscape({160, 200}, 1.7777778f);
  EXPECT_FLOAT_EQ(same.x, 160.0f);
  EXPECT_FLOAT_EQ(same.y, 200.0f);
  // The factor is the reference aspect divided by the given one: 1.7777778 / 2 is about 0.889,
  // which turns 100 by 200 into about 88.9 by 177.8. A wider screen gives a smaller hint.
  const Vec2 wide = SettingConfigManager::GetHintSizeLandscape({100, 200}, 2.0f);
  EXPECT_FLOAT_EQ(wide.x, 88.888889f);
  EXPECT_FLOAT_EQ(wide.y, 177.77778f);
  LogCapture log;
  // An aspect of 0 would be a divisor here, so the size is returned untouched and a warning is
  // logged.
  EXPECT_EQ(SettingConfigManager::GetHintSizeLandscape({100, 200}, 0.0f), (Vec2{100, 200}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "aspect ratio 0"));
}

TEST(MaxCardAutoScaleTest, ByCameraAspect) {
  SettingConfigManager settings;
  settings.MaxCardAutoScale_4x3 = 43;
  settings.MaxCardAutoScale_3x2 = 32;
  settings.MaxCardAutoScale_2x1 = 21;
  // Both limits are inclusive: up to 1.35 the 4x3 value applies, up to 1.6 the 3x2 value, and
  // above that the 2x1 value. The pairs sit on each limit and just past it.
  const std::pair<float, int> cases[] = {{1.0f, 43},  {1.35f, 43}, {1.3501f, 32},
                                         {1.6f, 32},  {1.6001f, 21}, {2.1666667f, 21}};
  for (const auto& [aspect, expected] : cases) {
    EXPECT_EQ(settings.GetMaxCardAutoScale(aspect), expected) << aspect;
  }
}

}  // namespace
}  // namespace freecell
