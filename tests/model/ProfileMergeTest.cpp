/*
 * Checks how MergeOnlineProfile() folds an online record into the local profile, field by field,
 * without choosing one record as a whole. Each row starts from fresh BaseLocal() and BaseOnline()
 * records, changes only what it is about, runs the merge and inspects the local profile, which is
 * updated in place. Trophies, leaderboard score and launch count keep the higher value; level,
 * goals, tiers and rank follow rules of their own. The goal table from FillTables() lets the merge
 * turn online goal ids back into goals.
 */
#include "model/ProfileMerge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ModelTestSupport.h"
#include "config/ConfigManager.h"

namespace freecell {
namespace {

using testing::Goal;

// Builds a full list of five tiers in which only the first score varies. That one score tells
// which side's list was kept: 1 for local, 9 for online.
std::vector<TierData> Tiers(float first) { return {{1, first}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}; }

// The title is derived from the id, as in R1, so a rank whose title was changed on one side can be
// told from the other.
MineRankData Rank(std::int32_t id, std::int32_t require, std::int32_t progress) {
  return MineRankData{RankData{id, "R" + std::to_string(id), require}, progress};
}

// One row: how the two records differ, and what the local record must hold
// after the merge.
struct MergeCase {
  // Used as the test's suffix, so it must be unique and contain only letters and digits.
  const char* name;
  // Changes the two base records before the merge. An empty body tests the base values as they
  // are.
  std::function<void(ProfileData&, ProfileSync&)> arrange;
  std::function<void(const ProfileData&)> check;
};

// Leads the online record in launches, 10 to 5, and ties with it on trophies, leaderboard score,
// level and rank. A row can therefore tip one comparison by changing a single field. Changing a
// value here affects every row that leaves it alone.
ProfileData BaseLocal() {
  ProfileData local;
  local.TimePlayedGame = 10;
  local.TotalTrophy = 3;
  local.ScoreLeaderboard = 100;
  local.Level = 4;
  local.Exp = 90;
  local.WinStreak = 6;
  local.ListGoalPickup = std::vector<GoalPickup>{{1, StatusGoal::DONE, Goal(1, TypeGoal::WIN_GAME_SECOND, 120, 30)}};
  local.MineRank = Rank(1, 100, 40);
  local.ListTierData = Tiers(1.0f);
  return local;
}

// Where it ties with the local record, the parts that go along with the comparison still differ,
// such as experience 10 against 90, so the checks can see which side was kept.
ProfileSync BaseOnline() {
  ProfileSync online;
  online.TimePlayedGame = 5;
  online.TotalTrophy = 3;
  online.ScoreLeaderboard = 100;
  online.Level = 4;
  online.Exp = 10;
  online.WinStreak = 0;
  online.ListGoalId = {2, 3};
  online.MineRank = Rank(1, 100, 40);
  online.ListTierData = Tiers(9.0f);
  return online;
}

const MergeCase kCases[] = {
    {"MoreTrophiesOnlineWin", [](ProfileData& l, ProfileSync& o) { l.TotalTrophy = 3; o.TotalTrophy = 5; },
     [](const ProfileData& r) { EXPECT_EQ(r.TotalTrophy, 5); }},
    {"FewerTrophiesOnlineLose", [](ProfileData& l, ProfileSync& o) { l.TotalTrophy = 5; o.TotalTrophy = 3; },
     [](const ProfileData& r) { EXPECT_EQ(r.TotalTrophy, 5); }},
    {"HigherLeaderboardOnlineWins",
     [](ProfileData& l, ProfileSync& o) { l.ScoreLeaderboard = 10; o.ScoreLeaderboard = 70; },
     [](const ProfileData& r) { EXPECT_EQ(r.ScoreLeaderboard, 70); }},
    {"LowerLeaderboardOnlineLoses",
     [](ProfileData& l, ProfileSync& o) { l.ScoreLeaderboard = 70; o.ScoreLeaderboard = 10; },
     [](const ProfileData& r) { EXPECT_EQ(r.ScoreLeaderboard, 70); }},
    {"EqualLevelKeepsLocalExperience", [](ProfileData&, ProfileSync&) {},
     [](const ProfileData& r) {
       // On equal levels the local pair of level and experience stays.
       EXPECT_EQ(r.Level, 4);
       EXPECT_EQ(r.Exp, 90);
     }},
    {"HigherOnlineLevelBringsItsExperience", [](ProfileData&, ProfileSync& o) { o.Level = 5; },
     [](const ProfileData& r) {
       // Level and experience move as a pair: level 5 beats 4 and brings its 10 experience,
       // although the local 90 is higher. Taking the maximum of each would give a state neither
       // side had.
       EXPECT_EQ(r.Level, 5);
       EXPECT_EQ(r.Exp, 10);
     }},
    {"LowerOnlineLevelIsIgnored", [](ProfileData&, ProfileSync& o) { o.Level = 2; },
     [](const ProfileData& r) {
       EXPECT_EQ(r.Level, 4);
       EXPECT_EQ(r.Exp, 90);
     }},
    {"HeldGoalsStayLocal", [](ProfileData&, ProfileSync&) {},
     [](const ProfileData& r) {
       // One held local goal is enough to ignore the online ids 2 and 3 entirely; the two sets are
       // never mixed. The local goal also keeps its done status.
       ASSERT_EQ(r.ListGoalPickup->size(), 1u);
       EXPECT_EQ((*r.ListGoalPickup)[0].Id, 1);
       EXPECT_TRUE((*r.ListGoalPickup)[0].IsDone());
     }},
    {"EmptyLocalGoalsAreRebuiltFromOnlineIds",
     [](ProfileData& l, ProfileSync& o) {
       // Leaves a list that is present but empty. A later row removes the list altogether, and
       // both count as having no local goals.
       l.ListGoalPickup->clear();
       o.ListGoalId = {3, 77};
     },
     [](const ProfileData& r) {
       // The order of the online ids is kept. Only ids come from online, so the type is looked up
       // in the goal table and the status starts again at DOING.
       ASSERT_EQ(r.ListGoalPickup->size(), 2u);
       const GoalPickup& known = (*r.ListGoalPickup)[0];
       EXPECT_EQ(known.Id, 3);
       EXPECT_EQ(known.Status, StatusGoal::DOING);
       ASSERT_TRUE(known.Data);
       EXPECT_EQ(known.Data->Type, TypeGoal::USE_UNDO_LESS);
       EXPECT_EQ((*r.ListGoalPickup)[1].Id, 77);
       EXPECT_FALSE((*r.ListGoalPickup)[1].Data) << "an id the table lacks has no data";
     }},
    {"AbsentLocalGoalsAreRebuiltToo", [](ProfileData& l, ProfileSync&) { l.ListGoalPickup.reset(); },
     [](const ProfileData& r) {
       // Uses the base ids 2 and 3, so the first rebuilt goal is 2.
       ASSERT_TRUE(r.ListGoalPickup);
       ASSERT_EQ(r.ListGoalPickup->size(), 2u);
       EXPECT_EQ((*r.ListGoalPickup)[0].Id, 2);
     }},
    {"LocalTiersStayWhenLoadedMoreOften", [](ProfileData&, ProfileSync&) {},
     [](const ProfileData& r) { EXPECT_EQ((*r.ListTierData)[0].Score, 1.0f); }},
    {"EqualLaunchCountsTakeOnlineTiers", [](ProfileData&, ProfileSync& o) { o.TimePlayedGame = 10; },
     [](const ProfileData& r) { EXPECT_EQ((*r.ListTierData)[0].Score, 9.0f); }},
    {"AbsentLocalTiersTakeOnlineTiers", [](ProfileData& l, ProfileSync&) { l.ListTierData.reset(); },
     [](const ProfileData& r) {
       // The online tiers are taken although online has fewer launches, 5 against 10. The launch
       // count decides only when there is a local list to keep.
       ASSERT_TRUE(r.ListTierData);
       EXPECT_EQ((*r.ListTierData)[0].Score, 9.0f);
     }},
    {"ShortOnlineTierListNeverReplacesScores",
     [](ProfileData&, ProfileSync& o) {
       // 20 launches against 10 would normally let the online tiers win, but an empty list must
       // not wipe out five local scores.
       o.TimePlayedGame = 20;
       o.ListTierData.clear();
     },
     [](const ProfileData& r) {
       ASSERT_EQ(r.ListTierData->size(), 5u);
       EXPECT_EQ((*r.ListTierData)[0].Score, 1.0f);
     }},
    {"EqualRanksKeepLocal", [](ProfileData&, ProfileSync& o) { o.MineRank->Rank.Title = "online"; },
     [](const ProfileData& r) { EXPECT_EQ(r.MineRank->Rank.Title, "R1"); }},
    {"SameRankMoreOnlineProgressWins", [](ProfileData&, ProfileSync& o) { o.MineRank->CurrentProgress = 60; },
     [](const ProfileData& r) { EXPECT_EQ(r.MineRank->CurrentProgress, 60); }},
    {"SameRankLessOnlineProgressLoses", [](ProfileData&, ProfileSync& o) { o.MineRank->CurrentProgress = 5; },
     [](const ProfileData& r) { EXPECT_EQ(r.MineRank->CurrentProgress, 40); }},
    {"HigherOnlineRequirementWins", [](ProfileData&, ProfileSync& o) { o.MineRank = Rank(2, 150, 0); },
     [](const ProfileData& r) {
       // The requirement is compared before the progress: 150 beats 100, so progress 0 replaces
       // 40. The next row is the reverse, where progress 49 on a requirement of 50 loses to 40 on
       // 100.
       EXPECT_EQ(r.MineRank->Rank.Id, 2);
       EXPECT_EQ(r.MineRank->CurrentProgress, 0);
     }},
    {"LowerOnlineRequirementLoses", [](ProfileData&, ProfileSync& o) { o.MineRank = Rank(0, 50, 49); },
     [](const ProfileData& r) { EXPECT_EQ(r.MineRank->Rank.Id, 1); }},
    {"AbsentLocalRankTakesOnline", [](ProfileData& l, ProfileSync&) { l.MineRank.reset(); },
     [](const ProfileData& r) {
       // With no local rank there is nothing to compare, so the online one is taken as it is.
       ASSERT_TRUE(r.MineRank);
       EXPECT_EQ(r.MineRank->Rank.Id, 1);
     }},
    {"AbsentOnlineRankKeepsLocal", [](ProfileData&, ProfileSync& o) { o.MineRank.reset(); },
     [](const ProfileData& r) { EXPECT_EQ(r.MineRank->CurrentProgress, 40); }},
    {"HigherOnlineLaunchCountIsTaken", [](ProfileData&, ProfileSync& o) { o.TimePlayedGame = 30; },
     [](const ProfileData& r) { EXPECT_EQ(r.TimePlayedGame, 30); }},
    {"LowerOnlineLaunchCountIsIgnored", [](ProfileData&, ProfileSync&) {},
     [](const ProfileData& r) { EXPECT_EQ(r.TimePlayedGame, 10); }},
    {"StreakDateSettingsAndThemesStayLocal",
     [](ProfileData& l, ProfileSync& o) {
       l.Year = 2023;
       l.SettingData.IsSoundEffOn = false;
       l.ListIdsBg = {ThemeProfileData(4)};
       // The online streak of 50 is far above the local 6 and would win if the streak followed the
       // rule of the higher value. It has to be ignored.
       o.WinStreak = 50;
     },
     [](const ProfileData& r) {
       EXPECT_EQ(r.WinStreak, 6);
       EXPECT_EQ(r.Year, 2023);
       EXPECT_FALSE(r.SettingData.IsSoundEffOn);
       ASSERT_EQ(r.ListIdsBg.size(), 1u);
     }},
};

class ProfileMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(ProfileMergeTest, MergesFieldByField) {
  ConfigManager config;
  // Fills the goal table that the rebuilt goals depend on: id 3 is found there, id 77 is not.
  testing::FillTables(config);
  ProfileData local = BaseLocal();
  ProfileSync online = BaseOnline();
  // The records are built anew for each row, so changes made here cannot reach another row.
  GetParam().arrange(local, online);
  MergeOnlineProfile(local, online, config.GoalConfig);
  GetParam().check(local);
}

INSTANTIATE_TEST_SUITE_P(LocalOnlinePairs, ProfileMergeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell
