// The game with its online services: at start it signs in, merges and
// mirrors the profile and loads the leaderboard; with the server down it
// starts and plays all the same.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

// One started app on a headless engine, pointed at the given server. The short timeouts below let
// a request to a dead address fail quickly instead of holding up the test.
struct OnlineApp {
  OnlineApp(const std::filesystem::path& privateFolder, const std::string& serverBase) {
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = privateFolder;
    options.RandomSeed = 3;
    services::OnlineSettings online = services::OnlineSettings{}.WithServer(serverBase);
    online.ApiKey = TestServer::kApiKey;
    online.ConnectTimeoutMs = 500;
    online.TotalTimeoutMs = 1500;
    options.Online = online;
    app = std::make_unique<GameApp>(h.GetEngine(), options);
    app->Start();
  }

  // Frames until `done`; the network answers in real time meanwhile.
  template <typename Done>
  bool RunUntil(Done done) {
    // The limit is wall-clock time, not game time, so a condition that never comes true ends the
    // wait with false after 20 seconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      h.Frame();
      // Without this pause the loop would race through game frames while the server has hardly had
      // time to answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Declared before app, so it is built first and destroyed last: app runs on this harness's
  // engine.
  engine::HeadlessHarness h;
  std::unique_ptr<GameApp> app;
};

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

TEST(GameAppOnlineTest, WithTheServerDownTheGameStartsAndPlays) {
  std::string dead;
  {
    // The server is started only to obtain an address. It is destroyed at the end of the block,
    // before the app starts, so the app gets an address whose server has gone.
    TestServer server(Engine::Sqlite);
    dead = server.Base();
  }
  testing::TempFolder folder;
  OnlineApp world(folder.Path(), dead);
  world.h.Advance(3.0f);
  EXPECT_EQ(CardsDealt(*world.app), 52u);
  EXPECT_TRUE(world.app->Model().ListLeaderboardData.empty());
  // No result is checked: the save only has to come back while the server is unreachable.
  world.app->Save();
}

}  // namespace
}  // namespace freecell::app
