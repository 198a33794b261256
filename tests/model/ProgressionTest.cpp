// Experience and levels, the skill tier, rank points and the rank-up prompt.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "config/ConfigManager.h"
#include "persistence/PreferenceKeys.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

// Drives the model directly and through its controllers against small test tables, checking how
// points turn into levels, ranks and tiers. Levels and ranks follow one pattern: points are added,
// a met requirement is subtracted, the rest is carried and a flag records whether the last grant
// advanced. Tier scores instead move by signed rows, and the highest one picks the tier. The next
// level's row must be refreshed after a level is set by hand, and a first rank must exist before
// points are granted. Table-driven tests build a world for each case where leftover state would
// matter.
class ProgressionTest : public ::testing::Test {
 protected:
  testing::ModelWorld world;
  // Initialised from world, so it must stay declared below it: members are set up in the order of
  // their declaration.
  GameModel& model = world.M();
};

// The want fields describe the state after a single AddExpUser call, and wantLevelUp is that
// call's result.
struct ExpCase {
  const char* name;
  std::int32_t level, exp, add;
  std::int32_t wantLevel, wantExp;
  bool wantLevelUp;
};

class AddExpTest : public ::testing::TestWithParam<ExpCase> {};

// Level L + 1 needs 100 * L experience in the test tables; the cap is level 9.
TEST_P(AddExpTest, AddsCarriesAndCaps) {
  testing::ModelWorld world;
  GameModel& model = world.M();
  const ExpCase& c = GetParam();
  model.LevelUser = c.level;
  model.ExpUser = c.exp;
  // The requirement comes from the row of the next level, so the row is looked up again once
  // LevelUser has been set by hand.
  model.RefreshCurrentLevelData();
  EXPECT_EQ(model.AddExpUser(c.add), c.wantLevelUp);
  EXPECT_EQ(model.LevelUser, c.wantLevel);
  EXPECT_EQ(model.ExpUser, c.wantExp);
  if (c.wantLevelUp) {
    ASSERT_TRUE(model.CurrentLevelUserData);
    // After a gain the row already points past the new level: reaching level 2 leaves row 3.
    // Reaching the cap of 9 leaves row 10, so the tables need that row too.
    EXPECT_EQ(model.CurrentLevelUserData->LevelId, c.wantLevel + 1);
  }
}

// In SurplusIsCarried 90 + 30 makes 120, and 120 - 100 leaves 20 at level 2. In the last case 700
// + 100 is exactly the 800 that level 9 needs, so nothing is carried. At the cap the 1000 are
// dropped and the 5 stay.
INSTANTIATE_TEST_SUITE_P(
    Levels, AddExpTest,
    ::testing::Values(ExpCase{"BelowRequirement", 1, 0, 60, 1, 60, false},
                      ExpCase{"SurplusIsCarried", 1, 90, 30, 2, 20, true},
                      ExpCase{"ExactlyTheRequirement", 1, 0, 100, 2, 0, true},
                      // The 250 carried would pay for level 3 (200) too, yet one level per call.
                      ExpCase{"OneLevelPerCall", 1, 0, 350, 2, 250, true},
                      ExpCase{"CapTakesNothing", 9, 5, 1000, 9, 5, false},
                      ExpCase{"LastLevelBelowTheCap", 8, 700, 100, 9, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressionTest, LevelGainUnlocksCardFacesDueAtTheNewLevel) {
  model.RefreshCurrentLevelData();
  // Goes through the controller, which adds the unlocks to the level gain; AddExpUser on the model
  // is only the first half. Card face 1 is due at level 2.
  world.P().RequestAddExpForUser(100);
  EXPECT_TRUE(model.IsLevelUp);
  EXPECT_EQ(model.LevelUser, 2);
  ASSERT_EQ(model.ListCardFacePref.size(), 1u);
  EXPECT_EQ(model.ListCardFacePref[0].Id, 1);
  world.P().RequestAddExpForUser(10);
  EXPECT_FALSE(model.IsLevelUp) << "holds the result of the last grant";
}

TEST_F(ProgressionTest, CanLevelUpComparesWithTheNextRequirement) {
  model.RefreshCurrentLevelData();
  model.ExpUser = 50;
  // The sum has to exceed the requirement here: 50 + 50 only equals 100 and gives false, 50 + 51
  // gives true. AddExpUser already levels up at exactly 100, so the two differ at the boundary.
  EXPECT_FALSE(model.CanLevelUp(50));
  EXPECT_TRUE(model.CanLevelUp(51));
}

struct TierCase {
  std::vector<float> scores;
  int wantTier;
};

class TierChoiceTest : public ::testing::TestWithParam<TierCase> {};

TEST_P(TierChoiceTest, HighestScoreWinsAndTiesKeepTheEarlierTier) {
  testing::ModelWorld world;
  std::vector<TierData> tiers;
  for (std::size_t i = 0; i < GetParam().scores.size(); ++i) {
    // Ids count from 1 while positions count from 0, so the third score belongs to tier 3.
    tiers.push_back({static_cast<std::int32_t>(i) + 1, GetParam().scores[i]});
  }
  world.M().Profile().ListTierData = tiers;
  EXPECT_EQ(world.M().CaculatePlayerTier(), GetParam().wantTier);
  EXPECT_EQ(world.M().TierPlayer, GetParam().wantTier);
}

// A later tier must be strictly higher to win, hence 1 for two scores of 2.5. The all-negative
// case picks -0.5 in tier 3, so the search cannot start from a best score of 0.
INSTANTIATE_TEST_SUITE_P(Scores, TierChoiceTest,
                         ::testing::Values(TierCase{{0, 0, 0, 0, 0}, 1}, TierCase{{2.5f, 2.5f, 1, 0, 0}, 1},
                                           TierCase{{0, 3, 3, 0, 0}, 2}, TierCase{{0, 0, 0, 0, 0.1f}, 5},
                                           TierCase{{-1, -2, -0.5f, -3, -4}, 3}));

TEST_F(ProgressionTest, TierScoresFollowTheLeftDealsRows) {
  model.Profile().ListTierData = NewTierList();
  MapData deal;
  deal.ListTierGain = {{1, 0.5f}, {2, 2.0f}, {3, 0}, {4, 0}, {5, 0}};
  // Loss rows are added, not subtracted, so a loss carries its own sign: tier 1 goes from 0.5 to
  // 1.5 and tier 2 from 2.0 to -1.0, which moves the player from tier 2 to tier 1.
  deal.ListTierLoss = {{1, 1.0f}, {2, -3.0f}, {3, 0}, {4, 0}, {5, 0}};
  model.AddGainTierCurrentMap(deal);
  EXPECT_EQ(model.TierPlayer, 2);
  model.AddLossTierCurrentMap(deal);
  EXPECT_EQ((*model.Profile().ListTierData)[0].Score, 1.5f);
  EXPECT_EQ((*model.Profile().ListTierData)[1].Score, -1.0f);
  EXPECT_EQ(model.TierPlayer, 1);
}

TEST_F(ProgressionTest, AShortDealRowMovesOnlyTheTiersItHas) {
  model.Profile().ListTierData = NewTierList();
  MapData deal;
  // Set only so that the warning can name the deal.
  deal.Level = 12;
  deal.ListTierGain = {{1, 1.0f}};
  LogCapture log;
  model.AddGainTierCurrentMap(deal);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Deal 12 has 1 tier entries"));
  EXPECT_EQ((*model.Profile().ListTierData)[0].Score, 1.0f);
  // The player's list keeps its five tiers; a short row must not shrink it or stop the entry it
  // does have from counting.
  EXPECT_EQ(model.Profile().ListTierData->size(), 5u);
}

TEST_F(ProgressionTest, FirstRankAndRankProgress) {
  model.InitMineRank();
  EXPECT_EQ(model.MineRank().Rank.Title, "Novice");
  EXPECT_EQ(model.MineRank().CurrentProgress, 0);

  // The result is empty unless a rank was gained; 40 of the 50 needed only moves the progress.
  EXPECT_FALSE(model.AddPointRank(40));
  EXPECT_EQ(model.MineRank().CurrentProgress, 40);
  EXPECT_FALSE(model.IsRankUp);

  // Requirement 50, progress 40, add 100: the next rank with 90 carried.
  const auto gained = model.AddPointRank(100);
  ASSERT_TRUE(gained);
  EXPECT_EQ(gained->Title, "Apprentice");
  EXPECT_EQ(model.MineRank().Rank.Id, 1);
  EXPECT_EQ(model.MineRank().CurrentProgress, 90);
  EXPECT_TRUE(model.IsRankUp);
  // Two grants but one event: points that gain no rank are not reported.
  ASSERT_EQ(world.Analytics.Events.size(), 1u);
  EXPECT_EQ(world.Analytics.Events[0].Name, "rank_up");
  EXPECT_EQ(world.Analytics.Events[0].Params, (AnalyticsParams{{"rank", "Apprentice"}}));
}

TEST_F(ProgressionTest, TheLastRankTakesNoPoints) {
  // The last rank has a requirement of 0, which every grant would meet in a plain comparison. The
  // grant is ignored instead, and the progress stays at 7.
  model.Profile().MineRank = MineRankData{RankData{2, "Legend", 0}, 7};
  EXPECT_FALSE(model.AddPointRank(500));
  EXPECT_EQ(model.MineRank().CurrentProgress, 7);
  EXPECT_FALSE(model.IsRankUp);
}

TEST_F(ProgressionTest, AMissingNextRankKeepsThePoints) {
  world.Config.RankConfig.ListRankData.pop_back();  // no row after Apprentice
  model.Profile().MineRank = MineRankData{RankData{1, "Apprentice", 100}, 90};
  // 90 + 30 passes the requirement of 100, but there is no rank to move to, so nothing is
  // subtracted and the full 120 is kept.
  EXPECT_FALSE(model.AddPointRank(30));
  EXPECT_EQ(model.MineRank().Rank.Id, 1);
  EXPECT_EQ(model.MineRank().CurrentProgress, 120);
}

TEST_F(ProgressionTest, ControllerRankGrantPublishesTheRank) {
  model.InitMineRank();
  std::vector<MineRankData> published;
  world.Events.OnUpdateNewRankData.Subscribe([&](const MineRankData& r) { published.push_back(r); });
  // 60 points pay the 50 for the first rank-up and carry 10. The event must be raised after that
  // change, since the subscriber sees the new rank and the carried rest.
  world.P().AddPointRank(60);
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].Rank.Id, 1);
  EXPECT_EQ(published[0].CurrentProgress, 10);
}

TEST_F(ProgressionTest, RankUpPromptOpensOnlyWithoutARatingAndAlwaysClears) {
  struct Case {
    int rating;
    bool rankUp;
    int wantShown;
  };
  // Every case gets its own world, so a popup count or rating from one cannot leak into the next.
  for (const Case c : {Case{0, true, 1}, Case{1, true, 0}, Case{0, false, 0}}) {
    testing::ModelWorld w;
    w.Preferences->SetInt(PreferenceKeys::KEY_RATING, c.rating);
    w.M().IsRankUp = c.rankUp;
    w.P().RequestCheckRankUp();
    EXPECT_EQ(w.Popups.RatingShown, c.wantShown) << c.rating << " " << c.rankUp;
    // Cleared even when no prompt was shown; otherwise an old rank-up could open the prompt at a
    // later check.
    EXPECT_FALSE(w.M().IsRankUp);
  }
}

TEST_F(ProgressionTest, AWinIsWorthTheExperienceOfItsKind) {
  struct Case {
    bool daily, replay;
    int want;
  };
  // A replay lowers the worth only for the daily challenge, from 100 to 25; a normal game gives 50
  // either way.
  for (const Case c : {Case{false, false, 50}, Case{false, true, 50}, Case{true, false, 100}, Case{true, true, 25}}) {
    model.IsDailyChallenge = c.daily;
    model.IsReplayGame = c.replay;
    EXPECT_EQ(model.ExpForCurrentGameKind(), c.want) << c.daily << c.replay;
  }
}

TEST_F(ProgressionTest, TrophiesAddUp) {
  model.AddTrophy(2);
  model.AddTrophy(1);
  EXPECT_EQ(model.TotalTrophy(), 3);
}

// The leaderboard score is the best final score of the wins so far, and
// every win hands it to the online store.
TEST_F(ProgressionTest, WinsRaiseTheLeaderboardScoreToTheBestFinalScore) {
  struct LeaderboardStore final : OnlineProfilePort {
    std::vector<std::int32_t> scores;
    // Reported as unreachable on purpose: the scores still arrive, so handing them over does not
    // depend on this answer.
    bool IsNetworkReachable() const override { return false; }
    void PostUserProfile(const std::string&, const std::string&) override {}
    void UpdateLeaderboard(std::int32_t score, std::int32_t) override { scores.push_back(score); }
  } store;
  ProgressionController progression(model, world.Events, ProgressionController::Ports{world.Popups, store});
  const std::int32_t finals[] = {500, 300, 800};
  // The second win scores 300 but hands over 500, because the store is given the best score so far
  // and not the score of the win.
  for (std::int32_t final : finals) progression.RequestRecordWin(final, ResultData{final, 60.0, 90});
  EXPECT_EQ(model.ScoreLeaderboard, 800);
  EXPECT_EQ(store.scores, (std::vector<std::int32_t>{500, 500, 800}));
}

}  // namespace
}  // namespace freecell
