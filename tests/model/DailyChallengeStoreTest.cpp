// The calendar on disk and the daily challenge played from it: today's deal
// starts as a daily-challenge game, its win unlocks the day once, the
// calendar survives a restart, and New Year's Day keeps December.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ModelTestSupport.h"
#include "TestDeals.h"
#include "config/ConfigManager.h"
#include "model/DailyChallengeStore.h"
#include "model/ProfileService.h"
#include "persistence/FilePaths.h"

namespace freecell {
namespace {

// A file that cannot be opened gives an empty string here rather than an error, so a caller that
// looks for something absent from the text must first check that the text is not empty.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The year record holds twelve months, and a month's index is its number minus one: 11 is
// December, 5 is June. One day is marked in each of those two so that the roll-over shows which of
// them it keeps.
TEST(ChallengeRollOverTest, KeepsTheMonthBeforeTodayAcrossTheNewYear) {
  DataChallengeYear old = CreateChallengeYear(2024);
  old.ListDataChallengeMonth[11].UnlockDailyChallenge({2024, 12, 30});
  old.ListDataChallengeMonth[5].UnlockDailyChallenge({2024, 6, 1});

  // On 1 January the previous month belongs to the old year, so its slot alone must keep its 2024
  // dates and marks while Year already says 2025. Index 29 below is 30 December, the day unlocked
  // above.
  const DataChallengeYear january = RollOverChallengeYear(old, {2025, 1, 1});
  EXPECT_EQ(january.Year, 2025);
  ASSERT_EQ(january.ListDataChallengeMonth.size(), 12u);
  const DataChallengeMonth& december = january.ListDataChallengeMonth[11];
  EXPECT_EQ(december.ListDayChallengeData.front().CurrentDateTime, (Date{2024, 12, 1}));
  EXPECT_EQ(december.TotalUnlocked, 1);
  EXPECT_TRUE(december.ListDayChallengeData[29].IsUnlocked);
  EXPECT_EQ(january.ListDataChallengeMonth[5].TotalUnlocked, 0) << "June of the old year is gone";
  EXPECT_EQ(january.ListDataChallengeMonth[0].ListDayChallengeData[0].CurrentDateTime, (Date{2025, 1, 1}));

  // A month later last year's December is no longer in the window: the
  // record's December becomes this year's.
  const DataChallengeYear february = RollOverChallengeYear(january, {2025, 2, 3});
  // The record rolled in January already carries the year 2025, so comparing Year with today is
  // not enough to notice that its December is still the one of 2024.
  EXPECT_EQ(february.ListDataChallengeMonth[11].TotalUnlocked, 0);
  EXPECT_EQ(february.ListDataChallengeMonth[11].ListDayChallengeData[0].CurrentDateTime, (Date{2025, 12, 1}));
  // A record that already belongs to today's year still comes out with its full months: July has
  // 31 days.
  EXPECT_EQ(RollOverChallengeYear(CreateChallengeYear(2025), {2025, 7, 1}).ListDataChallengeMonth[6].ListDayChallengeData.size(), 31u);
}

// A returning player on 15 March 2024 with today's and two earlier days in
// the calendar table, each served by the sorted deal.
class DailyPlayTest : public ::testing::Test {
 protected:
  // The first-run mark and the tables are set before the profile is loaded, so the load takes the
  // path of a returning player.
  DailyPlayTest() {
    world.Preferences->SetInt("KEY_FIRST_INIT", 1);
    // The second text of a row is the day and month that the row serves, without a year. 16/03 is
    // tomorrow and has a deal too, so a refusal of that day can only come from its date.
    world.Config.DailyChallengeConfig.ListMapDataChallenge = {
        {"DailyChallenge_3_15", "15/03"}, {"DailyChallenge_3_1", "01/03"}, {"DailyChallenge_2_20", "20/02"},
        {"DailyChallenge_3_16", "16/03"}};
    for (const char* id : {"DailyChallenge_3_15", "DailyChallenge_3_1", "DailyChallenge_2_20", "DailyChallenge_3_16"}) {
      data.Texts.Texts[std::string("Data/DailyChallenge/") + id] = LevelDataToJson(LevelData{testing::SortedDeal(), {}});
    }
    world.P().GetProfileSynceLocal();
  }

  // `isWin` tells the controller whether the game being left was won. With false, an unfinished
  // ordinary deal counts against its tier. The result says whether the request was accepted, and
  // the game is settled in both cases before the caller checks anything.
  bool Play(ProfiledGame& game, Date day, bool isWin = false) {
    const bool started = game.Progression().RequestPlayDailyChallenge(game.Controller(), day, isWin);
    game.Settle();
    return started;
  }
  bool Win(ProfiledGame& game) {
    if (!testing::WinSortedDeal(game)) return false;
    game.CloseResult();
    return true;
  }
  // The day must lie in the two-month window, since the pointer is not checked. The cell is looked
  // up at each call, so it is also right after Restart() has replaced the model.
  const DataChallenge& Cell(Date day) { return *world.M().FindChallengeDay(day); }

  testing::ModelWorld world;
  testing::SortedDealData data;
};

TEST_F(DailyPlayTest, TodaysDealStartsFromTheCalendarAndItsWinUnlocksTheDayOnce) {
  ProfiledGame game(world.M(), &data.Deals, &data.Texts, world.Online);
  game.Controller().InitGamePlay();
  game.Settle();
  ASSERT_EQ(world.M().Board.CurrentMapData.MapId, "Map_1");

  ASSERT_TRUE(Play(game, {2024, 3, 15}));
  EXPECT_EQ(world.M().Board.CurrentMapData.MapId, "DailyChallenge_3_15");
  EXPECT_EQ(world.M().Board.CurrentMapData.LevelTier, 0) << "a daily deal belongs to no tier";
  EXPECT_TRUE(world.M().IsDailyChallenge);
  EXPECT_FALSE(world.M().IsReplayGame);
  EXPECT_EQ((*world.M().Profile().ListTierData)[0].Score, -1.0f) << "the ordinary deal left unfinished";
  EXPECT_EQ(world.M().ExpForCurrentGameKind(), world.Config.LevelUserConfig.ExpDailyChallengeAdd);

  ASSERT_TRUE(Win(game));
  EXPECT_TRUE(Cell({2024, 3, 15}).IsUnlocked);
  EXPECT_EQ(world.M().TotalTrophy(), 1);
  // The window is ordered by time: index 0 is February, index 1 is March.
  EXPECT_EQ(world.M().ListDataChallengeMonth[1].TotalUnlocked, 1);
  EXPECT_EQ(world.M().RankPointsOfWin, 66) << "two parts of an ordinary deal's three";

  // The same day again is a replay: its win grants no second trophy.
  ASSERT_TRUE(Play(game, {2024, 3, 15}, true));
  // The score is still the -1 from the ordinary deal left earlier. Passing true for the won daily
  // adds neither a loss nor a gain.
  EXPECT_EQ((*world.M().Profile().ListTierData)[0].Score, -1.0f) << "leaving a won daily moves no tier";
  EXPECT_TRUE(world.M().IsReplayGame);
  EXPECT_EQ(world.M().ExpForCurrentGameKind(), world.Config.LevelUserConfig.ExpDailyChallengeOldAdd);
  ASSERT_TRUE(Win(game));
  EXPECT_EQ(world.M().TotalTrophy(), 1);
  EXPECT_EQ(world.M().ListDataChallengeMonth[1].TotalUnlocked, 1);

  // An ordinary deal afterwards is no daily challenge.
  game.Controller().RequestLoadNewDeal(true);
  game.Settle();
  EXPECT_FALSE(world.M().IsDailyChallenge);
  EXPECT_FALSE(world.M().IsReplayGame);
  // The two wins are the first one and the replay, so a replay counts for the streak although it
  // brings no trophy.
  EXPECT_EQ(world.M().Profile().WinStreak, 2) << "daily wins count for the streak like any win";
}

// Each refused day fails for a different reason, and the checks after them show that a refusal
// leaves the running deal, its tier score and the daily flag untouched.
TEST_F(DailyPlayTest, RefusesDaysAheadOutsideOrWithoutADeal) {
  ProfiledGame game(world.M(), &data.Deals, &data.Texts, world.Online);
  game.Controller().InitGamePlay();
  game.Settle();
  EXPECT_FALSE(Play(game, {2024, 3, 16})) << "tomorrow";
  EXPECT_FALSE(Play(game, {2024, 1, 20})) << "outside the window";
  EXPECT_FALSE(Play(game, {2024, 3, 2})) << "no deal in the calendar table";
  // The row for 1 March stays in the table and only the deal's text goes, so the request has to
  // find out that the deal cannot be loaded before it gives up the current one.
  data.Texts.Texts.erase("Data/DailyChallenge/DailyChallenge_3_1");
  EXPECT_FALSE(Play(game, {2024, 3, 1})) << "the deal file is missing";
  EXPECT_FALSE(world.M().IsDailyChallenge);
  EXPECT_EQ(world.M().Board.CurrentMapData.MapId, "Map_1");
  EXPECT_EQ((*world.M().Profile().ListTierData)[0].Score, 0.0f) << "nothing was left";

  ASSERT_TRUE(Play(game, {2024, 2, 20})) << "an earlier locked day of the previous month";
  ASSERT_TRUE(Win(game));
  EXPECT_TRUE(Cell({2024, 2, 20}).IsUnlocked);
  EXPECT_EQ(world.M().ListDataChallengeMonth[0].TotalUnlocked, 1);
}

TEST_F(DailyPlayTest, TheCalendarIsStoredEncryptedAndSurvivesARestart) {
  const auto path = FilePaths::In(world.Folder.Path(), FilePaths::DailyChallenge);
  ASSERT_TRUE(std::filesystem::exists(path)) << "created for the current year at the first load";
  {
    // The game works on the model that Restart() destroys, so it lives in an inner block and is
    // gone before the restart.
    ProfiledGame game(world.M(), &data.Deals, &data.Texts, world.Online);
    game.Controller().InitGamePlay();
    game.Settle();
    ASSERT_TRUE(Play(game, {2024, 3, 1}));
    ASSERT_TRUE(Win(game));
  }
  const std::string text = FileText(path);
  // An empty text has no brace either, so without this check the next one would pass on a missing
  // or empty file.
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find('{'), std::string::npos) << "encrypted";

  world.Restart();
  world.P().GetProfileSynceLocal();
  ASSERT_EQ(world.M().ListDataChallengeMonth.size(), 2u);
  EXPECT_TRUE(Cell({2024, 3, 1}).IsUnlocked);
  EXPECT_EQ(world.M().ListDataChallengeMonth[1].TotalUnlocked, 1);
  EXPECT_EQ(world.M().TotalTrophy(), 1);
}

TEST_F(DailyPlayTest, NewYearsDayKeepsDecemberInTheWindow) {
  // The date is set before the restart because the window is built for the current day when the
  // profile loads.
  world.Dates.Set({2024, 12, 31});
  world.Restart();
  world.P().GetProfileSynceLocal();
  // Twenty unlocked days complete a month, so this gives December both a count and a completed
  // mark to carry over.
  for (int day = 1; day <= 20; ++day) world.P().RequestUnlockDataDailyChallenge({2024, 12, day});
  ASSERT_TRUE(world.M().ListDataChallengeMonth[1].IsCompleted);

  world.Dates.Set({2025, 1, 1});
  world.Restart();
  world.P().GetProfileSynceLocal();
  ASSERT_EQ(world.M().ListDataChallengeMonth.size(), 2u);
  const DataChallengeMonth& december = world.M().ListDataChallengeMonth[0];
  EXPECT_EQ(december.IndexMonth, 12);
  EXPECT_EQ(december.TotalUnlocked, 20);
  EXPECT_TRUE(december.IsCompleted);
  EXPECT_EQ(december.ListDayChallengeData[0].CurrentDateTime, (Date{2024, 12, 1}));
  EXPECT_EQ(world.M().ListDataChallengeMonth[1].ListDayChallengeData[0].CurrentDateTime, (Date{2025, 1, 1}));
  EXPECT_EQ(world.M().ListDataChallengeMonth[1].TotalUnlocked, 0);
  // Today is 1 January, yet 31 December is in the window as a day of the previous month, so the
  // count goes from 20 to 21.
  world.P().RequestUnlockDataDailyChallenge({2024, 12, 31});
  EXPECT_EQ(world.M().ListDataChallengeMonth[0].TotalUnlocked, 21) << "December can still be played";

  // The same turn while the game runs: the window follows on the next refresh.
  world.Dates.Set({2025, 2, 1});
  // No restart here: the refresh alone moves the window from December and January to January and
  // February.
  world.M().RefreshDailyChallenge();
  EXPECT_EQ(world.M().ListDataChallengeMonth[0].IndexMonth, 1);
  EXPECT_EQ(world.M().ListDataChallengeMonth[1].IndexMonth, 2);
}

TEST_F(DailyPlayTest, AnUnreadableCalendarStartsOverWithoutLosingTheProfile) {
  const auto path = FilePaths::In(world.Folder.Path(), FilePaths::DailyChallenge);
  world.P().RequestUnlockDataDailyChallenge({2024, 3, 3});
  // The trophy must be on disk before the calendar is overwritten and the model dropped, or the
  // last check would have nothing to read back.
  world.M().SaveProfileUser(false);
  { std::ofstream(path) << "not base64 at all"; }
  world.Restart();
  world.P().GetProfileSynceLocal();
  ASSERT_EQ(world.M().ListDataChallengeMonth.size(), 2u);
  // The mark of 3 March is lost with the calendar, while the window itself is built again with
  // both months.
  EXPECT_EQ(world.M().ListDataChallengeMonth[1].TotalUnlocked, 0);
  EXPECT_EQ(world.M().TotalTrophy(), 1) << "the trophy lives in the profile";
}

}  // namespace
}  // namespace freecell
