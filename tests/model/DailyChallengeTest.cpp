/*
 * Checks the daily-challenge calendar at two levels. The first tests build months, years and
 * windows directly as plain values and need no folder or model. The later ones send unlock
 * requests through the progression controller of a ModelWorld and follow the effect into the
 * window, the trophies, the backgrounds and the raised event. The profile has to be loaded before
 * such a request, because loading is what gives the model its window.
 */
#include "model/DailyChallenge.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ModelTestSupport.h"
#include "config/ConfigManager.h"

namespace freecell {
namespace {

// February 2024 has 29 days because it is a leap year, so a fixed month length would fail here.
TEST(DailyChallengeMonthTest, BuildsOneLockedDayPerCalendarDay) {
  const DataChallengeMonth feb(2, 2024);
  ASSERT_EQ(feb.ListDayChallengeData.size(), 29u);
  EXPECT_EQ(feb.ListDayChallengeData.front().CurrentDateTime, (Date{2024, 2, 1}));
  EXPECT_EQ(feb.ListDayChallengeData.back().CurrentDateTime, (Date{2024, 2, 29}));
  EXPECT_EQ(feb.GetTotalDailyCompleted(), 0);
  EXPECT_EQ(CreateChallengeYear(2023).ListDataChallengeMonth.size(), 12u);
}

// A day is matched by its whole date, so the same day and month of 2023 is refused. A refused or
// repeated unlock returns false and leaves the count at 1.
TEST(DailyChallengeMonthTest, UnlocksADayOnce) {
  DataChallengeMonth march(3, 2024);
  EXPECT_TRUE(march.UnlockDailyChallenge({2024, 3, 5}));
  EXPECT_FALSE(march.UnlockDailyChallenge({2024, 3, 5}));
  EXPECT_FALSE(march.UnlockDailyChallenge({2023, 3, 5})) << "same day of another year";
  EXPECT_FALSE(march.UnlockDailyChallenge({2024, 4, 5}));
  EXPECT_EQ(march.TotalUnlocked, 1);
  EXPECT_EQ(march.GetTotalDailyCompleted(), 1);
}

// Index 4 is the 5th of the month. With its ticks cleared it has no date of its own, so it gets
// one from the month, its position and the year passed in: 5 March 2024. The day at index 1 still
// has its ticks and stays in 2022.
TEST(DailyChallengeMonthTest, RebuildsStoredDaysAndDatesDaysStoredWithoutTicks) {
  DataChallengeMonth stored(3, 2022);
  stored.UnlockDailyChallenge({2022, 3, 2});
  auto days = ParseListDataChallengeToProfileChallenge(stored.ListDayChallengeData);
  days[4].CurrentStick = 0;
  days[4].IsUnlocked = true;

  const DataChallengeMonth rebuilt(3, true, false, 7, days, 2024);
  EXPECT_EQ(rebuilt.IndexMonth, 3);
  EXPECT_TRUE(rebuilt.IsCompleted);
  EXPECT_FALSE(rebuilt.IsRewarded);
  // The count is taken as stored, not recounted: 7 is kept although only two days are unlocked.
  EXPECT_EQ(rebuilt.TotalUnlocked, 7);
  EXPECT_EQ(rebuilt.ListDayChallengeData[1].CurrentDateTime, (Date{2022, 3, 2}));
  EXPECT_TRUE(rebuilt.ListDayChallengeData[1].IsUnlocked);
  EXPECT_EQ(rebuilt.ListDayChallengeData[4].CurrentDateTime, (Date{2024, 3, 5}));
  EXPECT_TRUE(rebuilt.ListDayChallengeData[4].IsUnlocked);
}

TEST(DailyChallengeWindowTest, HoldsThePreviousAndTheCurrentMonth) {
  const DataChallengeYear year = CreateChallengeYear(2024);
  const auto july = ChallengeWindow(year, {2024, 7, 10});
  ASSERT_EQ(july.size(), 2u);
  EXPECT_EQ(july[0].IndexMonth, 6);
  EXPECT_EQ(july[1].IndexMonth, 7);
  const auto january = ChallengeWindow(year, {2024, 1, 10});
  ASSERT_EQ(january.size(), 2u);
  // In January the previous month wraps round to index 11 of the same year record.
  EXPECT_EQ(january[0].IndexMonth, 12);
  // A record without months gives an empty window instead of an index out of range.
  EXPECT_TRUE(ChallengeWindow(DataChallengeYear{}, {2024, 1, 10}).empty());
}

TEST(DailyChallengeWindowTest, DayKeyIsDayThenMonth) {
  EXPECT_EQ(DayKey({2024, 3, 5}), "05/03");
  EXPECT_EQ(DayKey({2024, 12, 31}), "31/12");
}

// The controller's unlock on the two-month window of a returning player
// (today is 15 March 2024 in the test world).
class DailyChallengeUnlockTest : public ::testing::Test {
 protected:
  // The subscription comes after the load, so `raised` holds only what the test's own requests
  // raise.
  DailyChallengeUnlockTest() {
    world.Preferences->SetInt("KEY_FIRST_INIT", 1);
    world.P().GetProfileSynceLocal();
    world.Events.OnUnlockDailyChallenge.Subscribe([this](std::chrono::year_month_day d) { raised.push_back(d); });
  }
  testing::ModelWorld world;
  std::vector<std::chrono::year_month_day> raised;
};

TEST_F(DailyChallengeUnlockTest, ADayGrantsOneTrophyOnceAndTheTrophyBackgrounds) {
  ASSERT_EQ(world.M().ListDataChallengeMonth.size(), 2u);
  world.P().RequestUnlockDataDailyChallenge({2024, 3, 2});
  // The repeat must change nothing: one trophy and one event remain.
  world.P().RequestUnlockDataDailyChallenge({2024, 3, 2});
  EXPECT_EQ(world.M().TotalTrophy(), 1);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], std::chrono::year{2024} / 3 / 2);
  ASSERT_EQ(world.M().ListBackGroundPref.size(), 1u) << "background 2 needs one trophy";
  EXPECT_EQ(world.M().ListBackGroundPref[0].Id, 2);

  world.P().RequestUnlockDataDailyChallenge({2024, 2, 29});
  EXPECT_EQ(world.M().TotalTrophy(), 2) << "a day of the previous month";
  EXPECT_EQ(world.M().ListDataChallengeMonth[0].TotalUnlocked, 1);
}

// Today is 15 March, so the window holds February and March and 10 January has no cell to unlock.
TEST_F(DailyChallengeUnlockTest, AMonthOutsideTheWindowUnlocksNothing) {
  world.P().RequestUnlockDataDailyChallenge({2024, 1, 10});
  EXPECT_EQ(world.M().TotalTrophy(), 0);
  EXPECT_TRUE(raised.empty());
}

// Day 19 leaves the month open and day 20 completes it, adding the reward to the 20 single
// trophies. Day 21 adds just its own trophy, because the reward is already marked as given.
TEST_F(DailyChallengeUnlockTest, TheTwentiethDayCompletesTheMonth) {
  for (int day = 1; day <= 19; ++day) world.P().RequestUnlockDataDailyChallenge({2024, 3, day});
  EXPECT_FALSE(world.M().ListDataChallengeMonth[1].IsCompleted);
  world.P().RequestUnlockDataDailyChallenge({2024, 3, 20});
  EXPECT_TRUE(world.M().ListDataChallengeMonth[1].IsCompleted);
  EXPECT_TRUE(world.M().ListDataChallengeMonth[1].IsRewarded);
  EXPECT_EQ(world.M().TotalTrophy(), 20 + ProgressionController::kMonthRewardTrophies) << "the month's reward";
  world.P().RequestUnlockDataDailyChallenge({2024, 3, 21});
  EXPECT_TRUE(world.M().ListDataChallengeMonth[1].IsCompleted);
  EXPECT_EQ(world.M().ListDataChallengeMonth[1].TotalUnlocked, 21);
  EXPECT_EQ(world.M().TotalTrophy(), 21 + ProgressionController::kMonthRewardTrophies) << "rewarded once";
}

TEST_F(DailyChallengeUnlockTest, ANewPlayerHasTheWindowFromTheFirstRun) {
  // The fixture's world is marked as already initialised, so a first run needs a second world with
  // its own empty folder.
  testing::ModelWorld fresh;
  fresh.P().GetProfileSynceLocal();
  ASSERT_TRUE(fresh.M().IsNewUser);
  ASSERT_EQ(fresh.M().ListDataChallengeMonth.size(), 2u);
  fresh.P().RequestUnlockDataDailyChallenge({2024, 3, 2});
  EXPECT_EQ(fresh.M().TotalTrophy(), 1);
}

TEST_F(DailyChallengeUnlockTest, ADayMapsToItsDealFile) {
  // The name says 3_4 while the key says 05/03, which shows that the path comes from the row found
  // by the day's key and is not put together from the date.
  world.Config.DailyChallengeConfig.ListMapDataChallenge = {{"DailyChallenge_3_4", "05/03"}};
  EXPECT_EQ(world.M().GetDailyChallengeDealPath({2024, 3, 5}), "Data/DailyChallenge/DailyChallenge_3_4");
  EXPECT_FALSE(world.M().GetDailyChallengeDealPath({2024, 3, 6}));
  EXPECT_FALSE(world.M().GetDailyChallengeDealPath({2024, 2, 30}));
}

}  // namespace
}  // namespace freecell
