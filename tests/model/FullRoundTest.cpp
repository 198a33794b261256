// A whole round on a real profile: a new player wins a deal through the
// rules engine, leaves it, quits; a new process loads the encrypted profile
// and finds the same progress.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ModelTestSupport.h"
#include "TestDeals.h"
#include "persistence/FilePaths.h"

namespace freecell {
namespace {

// Plain copies of the values, so that the state before the restart can still be compared once the
// model has been replaced.
struct Progress {
  std::int32_t level = 0, exp = 0, rankId = 0, rankProgress = 0, winStreak = 0;
  std::vector<GoalOutcome> goals;
  std::vector<TierData> tiers;
};

Progress Read(GameModel& m) {
  Progress p;
  p.level = m.LevelUser;
  p.exp = m.ExpUser;
  p.rankId = m.MineRank().Rank.Id;
  p.rankProgress = m.MineRank().CurrentProgress;
  p.winStreak = m.Profile().WinStreak;
  p.goals = m.ListGoalOutcome();
  // A profile without tier data reads as an empty list, so Read does not depend on the list being
  // there.
  p.tiers = m.Profile().ListTierData.value_or(std::vector<TierData>{});
  return p;
}

TEST(FullRoundTest, ANewPlayersWinSurvivesARestart) {
  testing::ModelWorld world;
  world.M().IdUser = "device-7";
  world.P().GetProfileSynceLocal();
  world.P().OnOnlineProfileRead(true, "", nullptr);
  ASSERT_TRUE(world.M().IsNewUser);

  testing::SortedDealData data;
  Progress before;
  {
    // The game works on world.M(), so the block ends it before the world restarts. The deal data
    // is declared outside and outlives it.
    ProfiledGame game(world.M(), &data.Deals, &data.Texts, world.Online);
    game.Controller().InitGamePlay();
    game.Settle();
    ASSERT_EQ(world.M().Board.CurrentMapData.MapId, "Map_1");
    ASSERT_TRUE(testing::WinSortedDeal(game));
    ASSERT_TRUE(world.M().Board.IsCompletedGame);
    ASSERT_TRUE(game.IsResultOpen());
    EXPECT_EQ(world.M().Profile().WinStreak, 1);
    EXPECT_EQ(world.M().ExpUser, 50) << "a won deal's experience";
    EXPECT_EQ(world.M().CountGoalCompleted(), 3) << "52 moves, no undo, well under two minutes";
    EXPECT_GT(world.M().HighestResult.PlayScore, 0);

    // The win's 100 rank points are granted when the popup closes. Novice takes 50 of them, which
    // leaves 50 in the next rank, id 1.
    const auto rankUp = game.CloseResult();
    ASSERT_TRUE(rankUp) << "100 points leave Novice (50)";
    EXPECT_EQ(world.M().MineRank().CurrentProgress, 50);

    game.Controller().RequestLoadNewDeal(true);
    game.Settle();
    EXPECT_EQ(world.M().Profile().WinStreak, 1) << "leaving a won game keeps the streak";
    EXPECT_EQ((*world.M().Profile().ListTierData)[0].Score, 2.0f);
    EXPECT_EQ(world.M().TotalDealPlayed(), 1);

    // Quitting comes before the snapshot, so the values compared later are those the model held
    // when it was saved.
    world.M().OnApplicationQuit();
    before = Read(world.M());
  }

  // The raw file is read here, past the profile code. Plain JSON would contain a brace; a missing
  // or empty file would not, so emptiness is checked on its own.
  std::ifstream file(FilePaths::In(world.Folder.Path(), FilePaths::Profile));
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str().find('{'), std::string::npos) << "the profile file is encrypted";
  EXPECT_FALSE(text.str().empty());

  world.Restart();
  world.P().GetProfileSynceLocal();
  // The model is fetched again after the restart, and nothing from the ended game is used from
  // here on.
  GameModel& again = world.M();
  EXPECT_FALSE(again.IsNewUser);
  const Progress after = Read(again);
  EXPECT_EQ(after.level, before.level);
  EXPECT_EQ(after.exp, 50);
  EXPECT_EQ(after.rankId, 1);
  EXPECT_EQ(after.rankProgress, before.rankProgress);
  EXPECT_EQ(after.winStreak, 1);
  EXPECT_EQ(after.tiers, before.tiers);
  // The loop below indexes both lists, so a difference in size has to stop the test first.
  ASSERT_EQ(after.goals.size(), before.goals.size());
  for (std::size_t i = 0; i < after.goals.size(); ++i) {
    EXPECT_EQ(after.goals[i].Id, before.goals[i].Id);
    EXPECT_EQ(after.goals[i].IsDone, before.goals[i].IsDone);
  }
  EXPECT_EQ(again.TotalDealPlayed(), 1);
  // Both sides come from the restarted model: the best result it works with must equal the one in
  // its loaded profile.
  EXPECT_EQ(again.HighestResult.PlayScore, world.M().Profile().HighestResult.PlayScore);
}

}  // namespace
}  // namespace freecell
