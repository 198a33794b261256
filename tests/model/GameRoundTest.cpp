// The bookkeeping of one game as the rules engine drives it: the win, the
// leave rows and streaks, the result popup's grants, the deal count.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "TestDeals.h"
#include "persistence/PreferenceKeys.h"

namespace freecell {
namespace {

// Every test starts with the profile loaded and a deal on the board. The profile comes first,
// since the game's bookkeeping writes to it.
class GameRoundTest : public ::testing::Test {
 protected:
  GameRoundTest() {
    world.P().GetProfileSynceLocal();
    game.Controller().InitGamePlay();
    game.Settle();
  }
  GameModel& M() { return world.M(); }
  // The index counts from 0, so TierScore(0) is tier 1. The tier list must exist, because the
  // optional is read unchecked.
  float TierScore(std::size_t k) { return (*M().Profile().ListTierData)[k].Score; }

  testing::ModelWorld world;
  testing::SortedDealData data;
  // Declared last because it is built from world and data; it is therefore also destroyed first.
  ProfiledGame game{world.M(), &data.Deals, &data.Texts, world.Online};
};

TEST_F(GameRoundTest, LeavingAnUnfinishedGameEndsTheStreakBeforeTheLossRow) {
  M().Profile().WinStreak = 4;
  M().TotalWinningStreak = 2;
  game.Controller().RequestLoadNewDeal(false);
  game.Settle();
  EXPECT_EQ(M().Profile().WinStreak, 0);
  EXPECT_EQ(TierScore(0), -1.0f);
  EXPECT_EQ(M().TotalWinningStreak, 0);
  EXPECT_EQ(M().TotalLosingStreak, 1);
  EXPECT_EQ(M().TotalDealPlayed(), 1);
  // The count is already in the preferences here, without waiting for a quit.
  EXPECT_EQ(world.Preferences->GetInt(PreferenceKeys::KEY_TOTALDEALPLAYED), 1);
}

TEST_F(GameRoundTest, TheStreakGrowsAtTheWinOnceAndAReplayKeepsIt) {
  M().Profile().WinStreak = 2;
  ASSERT_TRUE(testing::WinSortedDeal(game));
  EXPECT_EQ(M().Profile().WinStreak, 3);
  // The check still answers true for a won game, but the streak is counted at the first completion
  // only.
  EXPECT_TRUE(game.Controller().RequestCheckCompletedGame());
  EXPECT_EQ(M().Profile().WinStreak, 3) << "a second completion check repeats nothing";
  EXPECT_EQ(M().TotalWinningStreak, 1);

  // A replay after a win books the tier gains just as leaving for a new deal does, and it puts an
  // unfinished board back in play.
  game.Controller().RequestReplay(true);
  game.Settle();
  EXPECT_EQ(M().Profile().WinStreak, 3);
  EXPECT_EQ(TierScore(0), 2.0f);
  EXPECT_EQ(TierScore(1), 0.5f);
  EXPECT_FALSE(M().Board.IsCompletedGame);
}

TEST_F(GameRoundTest, TheResultPopupGrantsExperienceOnShowAndRankPointsOnClose) {
  M().RefreshCurrentLevelData();
  // 60 and the win's 50 make 110. Level 2 takes 100 of that, so 10 remain.
  M().ExpUser = 60;  // 50 more reach level 2 (100)
  ASSERT_TRUE(testing::WinSortedDeal(game));
  ASSERT_TRUE(game.IsResultOpen());
  EXPECT_EQ(game.Headless().Requests().Count("popup", "Popup_Result"), 1);
  EXPECT_EQ(M().LevelUser, 2);
  EXPECT_EQ(M().ExpUser, 10);
  EXPECT_TRUE(M().IsLevelUp);
  EXPECT_EQ(M().ListCardFacePref.back().Id, 1) << "the card face due at level 2";
  EXPECT_EQ(M().HighestResult.PlayScore, M().Board.FinalScore);
  EXPECT_EQ(M().HighestResult.Moves, 52);

  int published = 0;
  // Subscribed after the win and before the close, so the count covers only what closing the popup
  // publishes.
  game.Controller().OnUpdateNewRankData.Subscribe([&](const MineRankData&) { ++published; });
  EXPECT_TRUE(game.CloseResult());
  EXPECT_EQ(game.ProgressionPopups().RatingShown, 1) << "a rank-up opens the rating popup";
  EXPECT_EQ(published, 1);
  // The second close grants nothing: progress stays at 50, the rest of 100 points after the first
  // rank's 50.
  EXPECT_FALSE(game.CloseResult()) << "closed once";
  EXPECT_EQ(M().MineRank().CurrentProgress, 50);
}

TEST_F(GameRoundTest, ABestResultIsReplacedOnlyByAHigherScore) {
  // A score out of reach for this deal, so the win must leave the record as it is.
  M().HighestResult = ResultData{10'000'000, 1.0, 1};
  ASSERT_TRUE(testing::WinSortedDeal(game));
  EXPECT_EQ(M().HighestResult.PlayScore, 10'000'000);
}

TEST(GameModelRecordTest, TheDealCountIsReadBackFromThePreferences) {
  testing::ModelWorld world;
  world.M().SetTotalDealPlayed(7);
  world.Restart();
  EXPECT_EQ(world.M().TotalDealPlayed(), 7);
}

TEST(GameModelRecordTest, UpdateWinStreakReturnsTheStreakBeforeTheWin) {
  testing::ModelWorld world;
  world.M().Profile().WinStreak = 5;
  // The old value is returned while the profile already holds the new one: 5 comes back and 6 is
  // stored.
  EXPECT_EQ(world.M().UpdateWinStreak(), 5);
  EXPECT_EQ(world.M().Profile().WinStreak, 6);
  world.M().ResetWinStreak();
  EXPECT_EQ(world.M().Profile().WinStreak, 0);
}

}  // namespace
}  // namespace freecell
