// The command-line driver's profile: tables from a folder, the profile in a
// private folder, start-up without an online store, the state it reports.
#include "testing/ProfileSession.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ModelTestSupport.h"
#include "TestDeals.h"

namespace freecell {
namespace {

// The temporary stream is closed at the end of the statement, so the file is complete when the
// function returns.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

class ProfileSessionTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so both folders can be used although they are
  // declared below. The tables folder is created first because opening a stream does not create
  // directories.
  ProfileSessionTest() {
    std::filesystem::create_directories(tables.Path());
    Write(tables.Path() / "LevelUserConfig.csv", "Level User,Required XP\n1,0\n2,100\n3,125\n");
    Write(tables.Path() / "RankConfig.csv", "Id,Title,ScoreRequire\n0,Novice,300\n1,Apprentice,600\n2,Legend,0\n");
    Write(tables.Path() / "GoalConfig.csv",
          "Id,Type,Progress,Bonus\n1,WIN_GAME_SECOND,600,30\n2,WIN_GAME_MOVES,160,30\n3,USE_UNDO_LESS,3,40\n"
          "4,USE_HINT_LESS,1,40\n");
    Write(tables.Path() / "SettingConfig.csv", "Name,Value\nMaxLevelUser,100\nExpNewDealAdd,50\nMaxGoalCanPick,3\n");
  }

  // Returns the same two folders on each call, which is how a second session finds the first one's
  // profile.
  ProfileSessionOptions Options() const { return {data.Path(), tables.Path(), "device"}; }

  testing::TempFolder data;
  testing::TempFolder tables;
  testing::SortedDealData deals;
};

TEST_F(ProfileSessionTest, ANewPlayersWinIsReportedAndKeptForTheNextRun) {
  {
    // The block ends this session and its game before the next session opens the same data folder.
    ProfileSession session(Options());
    HeadlessGame game(&deals.Deals, &deals.Texts, 1, 0.3f, session.Ports());
    session.Attach(game);
    EXPECT_TRUE(session.Model().IsNewUser);
    game.Controller().InitGamePlay();
    game.Settle();

    const auto start = session.State();
    EXPECT_EQ(start["level"], 1);
    EXPECT_EQ(start["rank"]["title"], "Novice");
    EXPECT_EQ(start["tierScores"], nlohmann::ordered_json::array({0.0, 0.0, 0.0, 0.0, 0.0}));
    ASSERT_EQ(start["goals"].size(), 3u);
    EXPECT_EQ(start["goals"][0]["status"], "DOING");
    EXPECT_FALSE(start["goals"][0]["text"].get<std::string>().empty());

    CardGestures gestures(game.Controller());
    // Each suit fills two columns, suit and suit + 4, as with 0 and 4. Emptying them in this order
    // from the back sends every card up.
    for (int suit = 0; suit < 4; ++suit) {
      for (int column : {suit, suit + 4}) {
        auto& cards = game.Board().DeckData.ListPile[static_cast<std::size_t>(column)].ListCardInPile;
        while (!cards.empty()) {
          // A refused tap must end the test, as the loop runs until the column is empty.
          ASSERT_TRUE(gestures.Tap(cards.back()->ID));
          game.Settle();
        }
      }
    }
    ASSERT_TRUE(session.IsResultOpen());
    session.Quit();
    const auto end = session.State();
    // One win pays the table's ExpNewDealAdd of 50, short of the 100 for level 2.
    EXPECT_EQ(end["exp"], 50);
    EXPECT_EQ(end["winStreak"], 1);
    EXPECT_EQ(end["rank"]["progress"], 100) << "the result popup closed at quit";
  }
  ProfileSession again(Options());
  HeadlessGame game(&deals.Deals, &deals.Texts, 1, 0.3f, again.Ports());
  again.Attach(game);
  EXPECT_FALSE(again.Model().IsNewUser);
  const auto state = again.State();
  EXPECT_EQ(state["exp"], 50);
  EXPECT_EQ(state["winStreak"], 1);
  EXPECT_EQ(state["rank"]["progress"], 100);
  // Each of the two sessions counted as one launch.
  EXPECT_EQ(again.Model().Profile().TimePlayedGame, 2);
}

}  // namespace
}  // namespace freecell
