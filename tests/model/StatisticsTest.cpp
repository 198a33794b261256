// The statistics kept with the profile, after a scripted series of wins and
// losses played through the rules engine, and read back from older files.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "TestDeals.h"
#include "model/ProfileJson.h"
#include "persistence/JsonService.h"

namespace freecell {
namespace {

TEST(StatisticsLineTest, CountsWinsLossesStreaksAndBests) {
  StatisticsLine line;
  // With no games the rates are 0 rather than the result of dividing by zero.
  EXPECT_EQ(line.WinRate(), 0.0);
  EXPECT_EQ(line.AverageTime(), 0.0);
  struct Game {
    bool won;
    double seconds;
    int moves, score;
  };
  // The streaks run 2, then 3 after the first loss, then 0 after the last: best 3, current 0. The
  // zeros of a lost game are not passed on, so they cannot become the best time or the fewest
  // moves.
  const Game series[] = {{true, 120, 80, 9000}, {true, 90, 100, 12000}, {false, 0, 0, 0},
                         {true, 150, 60, 8000}, {true, 60, 90, 17000}, {true, 100, 70, 11000}, {false, 0, 0, 0}};
  for (const Game& g : series) g.won ? line.RecordWin(g.seconds, g.moves, g.score) : line.RecordLoss();
  EXPECT_EQ(line.GamesPlayed, 7);
  EXPECT_EQ(line.GamesWon, 5);
  EXPECT_DOUBLE_EQ(line.WinRate(), 5.0 / 7.0);
  EXPECT_EQ(line.CurrentWinStreak, 0);
  EXPECT_EQ(line.BestWinStreak, 3);
  EXPECT_EQ(line.BestTime, 60.0);
  // Averages run over the five wins, not the seven games: 520 seconds / 5 = 104, and 400 moves / 5
  // = 80.
  EXPECT_DOUBLE_EQ(line.AverageTime(), 104.0);
  EXPECT_EQ(line.FewestMoves, 60);
  EXPECT_DOUBLE_EQ(line.AverageMoves(), 80.0);
  EXPECT_EQ(line.BestScore, 17000);
}

TEST(StatisticsLineTest, PerTierAndOverall) {
  PlayStatistics stats;
  stats.RecordWin(2, 100, 50, 5000);
  stats.RecordLoss(2);
  stats.RecordWin(0, 80, 40, 7000);  // a daily challenge: overall only
  // Tier 9, like tier 0, counts towards Overall alone, which makes four games there but two in
  // tier 2.
  stats.RecordLoss(9);
  EXPECT_EQ(stats.Overall.GamesPlayed, 4);
  EXPECT_EQ(stats.Overall.GamesWon, 2);
  EXPECT_EQ(stats.Tier(2).GamesPlayed, 2);
  EXPECT_EQ(stats.Tier(2).BestScore, 5000);
  // Asking for a tier without games gives an empty line, so callers need no check first.
  EXPECT_EQ(stats.Tier(1).GamesPlayed, 0);
  EXPECT_EQ(stats.Tier(6).GamesPlayed, 0);
}

TEST(StatisticsLineTest, AnOlderProfileFileReadsEmptyStatisticsAndNoName) {
  const auto profile = JsonService::ToObject<ProfileData>(R"({"TimePlayedGame":3,"TotalTrophy":2,"Level":4})");
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->Level, 4);
  EXPECT_EQ(profile->Statistics.Overall.GamesPlayed, 0);
  EXPECT_TRUE(profile->Statistics.ListTier.empty());
  EXPECT_TRUE(profile->UserName.empty());
}

// Wins and losses through the rules engine on a stored profile.
class StatisticsRoundTest : public ::testing::Test {
 protected:
  // The profile is loaded before the game is built on the model, so the results are added to a
  // loaded record.
  StatisticsRoundTest() {
    world.P().GetProfileSynceLocal();
    game = std::make_unique<ProfiledGame>(world.M(), &data.Deals, &data.Texts, world.Online);
    game->Controller().InitGamePlay();
    game->Settle();
  }
  // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
  void WinAndLeave() {
    ASSERT_TRUE(testing::WinSortedDeal(*game));
    game->CloseResult();
    game->Controller().RequestReplay(true);
    game->Settle();
  }
  // One move is enough to make the deal count as a loss when it is left.
  void MoveOnceAndLeave() {
    CardGestures gestures(game->Controller());
    ASSERT_TRUE(gestures.Tap(world.M().Board.DeckData.ListPile[0].ListCardInPile.back()->ID));
    game->Settle();
    game->Controller().RequestReplay(false);
    game->Settle();
  }

  testing::ModelWorld world;
  testing::SortedDealData data;
  // Declared last so that it is destroyed first: it was given pointers into data and objects of
  // world.
  std::unique_ptr<ProfiledGame> game;
};

TEST_F(StatisticsRoundTest, AScriptedSeriesOfWinsAndLosses) {
  WinAndLeave();
  WinAndLeave();
  MoveOnceAndLeave();
  game->Controller().RequestReplay(false);  // left before any move: not a game
  game->Settle();
  WinAndLeave();

  const PlayStatistics& stats = world.M().Profile().Statistics;
  // Win, win, loss, win: four games with a best streak of 2 and a current one of 1. The deal left
  // untouched is missing here but is the fifth in TotalDealPlayed.
  EXPECT_EQ(stats.Overall.GamesPlayed, 4);
  EXPECT_EQ(stats.Overall.GamesWon, 3);
  EXPECT_EQ(stats.Overall.CurrentWinStreak, 1);
  EXPECT_EQ(stats.Overall.BestWinStreak, 2);
  // One tap for each of the 52 cards, the same in every win, so the average is 52 too.
  EXPECT_EQ(stats.Overall.FewestMoves, 52);
  EXPECT_DOUBLE_EQ(stats.Overall.AverageMoves(), 52.0);
  EXPECT_GT(stats.Overall.BestScore, 0);
  EXPECT_EQ(stats.Overall.BestScore, world.M().HighestResult.PlayScore);
  EXPECT_EQ(stats.Tier(1).GamesPlayed, 4) << "the sorted deal is a tier-1 deal";
  EXPECT_EQ(world.M().TotalDealPlayed(), 5) << "every deal left or won counts as played";

  world.M().OnApplicationQuit();
  // The numbers below come from the file written at the quit.
  world.Restart();
  world.P().GetProfileSynceLocal();
  EXPECT_EQ(world.M().Profile().Statistics.Overall.GamesPlayed, 4);
  EXPECT_EQ(world.M().Profile().Statistics.Tier(1).GamesWon, 3);
}

TEST_F(StatisticsRoundTest, AWinCountsAsADealPlayedEvenWhenItIsNeverLeft) {
  ASSERT_TRUE(testing::WinSortedDeal(*game));
  EXPECT_EQ(world.M().TotalDealPlayed(), 1) << "counted at the win";
  world.M().OnApplicationQuit();  // quit on the won board: nothing is left
  world.Restart();
  world.P().GetProfileSynceLocal();
  EXPECT_EQ(world.M().TotalDealPlayed(), 1);
  EXPECT_EQ(world.M().Profile().Statistics.Overall.GamesWon, 1);
}

}  // namespace
}  // namespace freecell
