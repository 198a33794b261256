// The game with its online services: at start it signs in, merges and
// mirrors the profile and loads the leaderboard; with the server down it
// starts and plays all the same.
#include <gtest/gtest.h>


#include "OnlineApp.h"
#include "TestServer.h"
#include "app/GameApp.h"
#include "core/GameController.h"
#include "engine/platform/Headless.h"
#include "model/GameModel.h"
#include "support/TempFolder.h"

namespace freecell::app {
namespace {

using server::testing::Engine;
using server::testing::TestServer;


// Counts the columns only, not free cells or foundations, so 52 means a full deal from which no
// card has left.
std::size_t CardsDealt(GameApp& app) {
  std::size_t cards = 0;
  for (const PileData& pile : app.Board().Controller().Board().DeckData.ListPile) cards += pile.ListCardInPile.size();
  return cards;
}

TEST(GameAppOnlineTest, AtStartTheGameSignsInMirrorsTheProfileAndLoadsTheLeaderboard) {
  TestServer server(Engine::Sqlite);
  testing::TempFolder folder;
  OnlineApp world(folder.Path(), server.Base());
  GameModel& model = world.app->Model();
  ASSERT_TRUE(world.RunUntil([&] { return !model.ListLeaderboardData.empty(); }));
  EXPECT_EQ(model.IdUser.size(), 32u) << "the player is the device id";
  const LeaderboardData& mine = model.ListLeaderboardData[0];
  EXPECT_TRUE(mine.IsMine);
  // In a 32-character id, substr(28) leaves the last four characters: an id ending in 9f3c gives
  // the name Player-9f3c.
  EXPECT_EQ(mine.Name, "Player-" + model.IdUser.substr(28));
  // A loaded leaderboard does not prove that the profile was sent, so this waits separately and
  // looks for the row in the server's own database.
  ASSERT_TRUE(world.RunUntil([&] {
    return !server.Inspect()->Query("SELECT data FROM profiles WHERE id = $1", {model.IdUser}).empty();
  })) << "the merged profile goes online";
  EXPECT_EQ(CardsDealt(*world.app), 52u);
}

// What the server holds of the player's profile ("" when nothing).
std::string StoredProfile(TestServer& server, const GameModel& model) {
  const auto rows = server.Inspect()->Query("SELECT data FROM profiles WHERE id = $1", {model.IdUser});
  return rows.empty() ? "" : rows[0][0].value_or("");
}

// The profile goes online when the game goes to the background (not
// waited for) and when it quits (waited for: it is there once the quit's
// save returns, with no frame run after).
TEST(GameAppOnlineTest, ThePauseAndTheQuitPushTheProfile) {
  TestServer server(Engine::Sqlite);
  testing::TempFolder folder;
  OnlineApp world(folder.Path(), server.Base());
  GameModel& model = world.app->Model();
  ASSERT_TRUE(world.RunUntil([&] { return !StoredProfile(server, model).empty(); })) << "mirrored at start";
  // The record holds the profile's text as a string, its quotes escaped or not.
  const auto holds = [&](int trophies) {
    const std::string stored = StoredProfile(server, model);
    const std::size_t at = stored.find("TotalTrophy");
    return at != std::string::npos && stored.substr(at, 24).find(":" + std::to_string(trophies)) != std::string::npos;
  };
  ASSERT_FALSE(holds(4242));

  model.Profile().TotalTrophy = 4242;
  world.h.SendAppEvent(engine::AppEvent::FocusLost);
  EXPECT_TRUE(world.RunUntil([&] { return holds(4242); })) << "going to the background pushes it";
  world.h.SendAppEvent(engine::AppEvent::FocusGained);

  model.Profile().TotalTrophy = 4343;
  ASSERT_TRUE(world.app->SaveBeforeQuit());
  EXPECT_TRUE(holds(4343)) << "the quit's push is answered before it returns";
}

TEST(GameAppOnlineTest, WithTheServerDownTheGameStartsAndPlays) {
  std::string dead;
  {
    TestServer server(Engine::Sqlite);
    dead = server.Base();
  }
  testing::TempFolder folder;
  OnlineApp world(folder.Path(), dead);
  world.h.Advance(3.0f);
  EXPECT_EQ(CardsDealt(*world.app), 52u);
  EXPECT_TRUE(world.app->Model().ListLeaderboardData.empty());
  world.app->SaveBeforeQuit();  // no sign-in: nothing to wait for
}

}  // namespace
}  // namespace freecell::app
