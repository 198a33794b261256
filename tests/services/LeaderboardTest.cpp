// The best-score list of twelve players through the real client: the load,
// the view with the player's own row, and the updates after a win.
#include "OnlineFixture.h"
#include "testing/LogCapture.h"

namespace freecell::services::testing {
namespace {

struct Seed {
  std::string id;
  std::string name;
  int score;
};

class LeaderboardTest : public OnlineFixture {
 protected:
  // Each player signs in with a client of its own and posts its score; the
  // player's own earlier score comes from this device's account (no other
  // account may write under the player's id).
  void SeedPlayers(const std::vector<Seed>& seeds) {
    for (const Seed& seed : seeds) {
      freecell::testing::TempFolder folder;
      const bool mine = seed.id == world_.M().IdUser;
      auto other = MakeClient(world_.M(), mine ? world_.Folder.Path() : folder.Path(), Settings());
      ASSERT_TRUE(SignIn(*other, seed.id).success);
      other->PushScoreLeaderBoard(seed.score, seed.name, seed.id);
      ASSERT_TRUE(Settle(*other));
    }
  }

  // Eleven others from 1500 down to 600 in steps of 100, and one at 550 (12th overall with the player).
  static std::vector<Seed> Eleven() {
    std::vector<Seed> seeds;
    for (int i = 0; i < 10; ++i) seeds.push_back({"other" + std::to_string(i), "P" + std::to_string(i), 1500 - 100 * i});
    seeds.push_back({"other10", "P10", 550});
    return seeds;
  }

  void SignInAndLoad(DatabaseHelper& client) {
    ASSERT_TRUE(SignIn(client, world_.M().IdUser).success);
    bool loaded = false;
    client.LoadBestScore([&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
  }

  std::optional<int> StoredScore(const std::string& id) {
    const auto rows = server_->Inspect()->Query("SELECT sc FROM scores WHERE id = $1", {id});
    if (rows.empty()) return std::nullopt;
    return std::stoi(*rows[0][0]);
  }

  static std::vector<int> Scores(const std::vector<bestScoreUnit>& list) {
    std::vector<int> scores;
    for (const auto& entry : list) scores.push_back(entry.score);
    return scores;
  }
};

TEST_P(LeaderboardTest, TheLoadBringsTheTenBestHighestFirst) {
  SeedPlayers(Eleven());
  LogCapture log;
  auto client = MakeClient();
  SignInAndLoad(*client);
  EXPECT_TRUE(client->IsFetchedScoreDone);
  EXPECT_EQ(Scores(client->loadedLeaderboard.bestScore),
            (std::vector<int>{1500, 1400, 1300, 1200, 1100, 1000, 900, 800, 700, 600}));
  EXPECT_EQ(client->loadedLeaderboard.bestScore[0].userName, "P0");
  EXPECT_EQ(client->loadedLeaderboard.bestScore[0].userID, "other0");
  EXPECT_TRUE(log.Contains("Done init to load"));
  EXPECT_TRUE(log.Contains("Best core load completed of firebase"));
}

TEST_P(LeaderboardTest, APlayerMissingFromAFullListIsShownTenthWithoutARank) {
  SeedPlayers(Eleven());
  world_.M().ScoreLeaderboard = 100;
  auto client = MakeClient();
  SignInAndLoad(*client);
  const auto& rows = world_.M().ListLeaderboardData;
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[9], (LeaderboardData{true, -1, "Me", 100}));
  EXPECT_EQ(rows[10].Score, 600) << "the former tenth row moves to eleventh";
  EXPECT_EQ(rows[10].Rank, 10);
}

TEST_P(LeaderboardTest, AStoredScoreBelowTheLocalOneIsShownWithTheLocalOne) {
  SeedPlayers({{"device0001", "Me", 300}, {"other1", "Ann", 900}, {"other2", "Bob", 500}});
  world_.M().ScoreLeaderboard = 800;
  auto client = MakeClient();
  SignInAndLoad(*client);
  const auto& rows = world_.M().ListLeaderboardData;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (LeaderboardData{false, 1, "Ann", 900}));
  EXPECT_EQ(rows[1], (LeaderboardData{true, 2, "Me", 800}));
  EXPECT_EQ(rows[2], (LeaderboardData{false, 3, "Bob", 500}));
}

TEST_P(LeaderboardTest, WithFewRowsThePlayerGoesLast) {
  SeedPlayers({{"other1", "Ann", 900}, {"other2", "Bob", 500}});
  world_.M().ScoreLeaderboard = 50;
  auto client = MakeClient();
  SignInAndLoad(*client);
  const auto& rows = world_.M().ListLeaderboardData;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2], (LeaderboardData{true, -1, "Me", 50}));
}

TEST_P(LeaderboardTest, TheUpdatesAfterWinsWriteOnlyWhatBeatsTheList) {
  SeedPlayers(Eleven());
  auto client = MakeClient();
  SignInAndLoad(*client);

  // Not in the ten best yet: a first win's 500 goes in as the eleventh entry.
  client->UpdateLeaderboard(500, 0);
  ASSERT_TRUE(Settle(*client));
  EXPECT_EQ(client->loadedLeaderboard.bestScore.size(), 11u);
  EXPECT_EQ(StoredScore("device0001"), 500);

  // Eleven loaded and the last at 500: another 500 writes nothing.
  server_->Inspect()->Execute("UPDATE scores SET sc = 499 WHERE id = $1", {std::string("device0001")});
  client->UpdateLeaderboard(500, 0);
  ASSERT_TRUE(Settle(*client));
  EXPECT_EQ(StoredScore("device0001"), 499) << "nothing was written";

  // 501 is merged, written, and the list stays at eleven.
  client->UpdateLeaderboard(501, 0);
  ASSERT_TRUE(Settle(*client));
  EXPECT_EQ(StoredScore("device0001"), 501);
  EXPECT_EQ(client->loadedLeaderboard.bestScore.size(), 11u);
  EXPECT_EQ(client->loadedLeaderboard.bestScore.back().score, 501);

  // A score of another board's list changes nothing.
  client->UpdateLeaderboard(5000, 7);
  ASSERT_TRUE(Settle(*client));
  EXPECT_EQ(StoredScore("device0001"), 501);
}

TEST_P(LeaderboardTest, AScoreNotAboveTheStoredBestWritesNothing) {
  SeedPlayers({{"device0001", "Me", 700}, {"other1", "Ann", 900}});
  auto client = MakeClient();
  SignInAndLoad(*client);
  server_->Inspect()->Execute("UPDATE scores SET name = $1 WHERE id = $2",
                              {std::string("marker"), std::string("device0001")});
  client->UpdateLeaderboard(650, 0);
  ASSERT_TRUE(Settle(*client));
  const auto rows = server_->Inspect()->Query("SELECT sc, name FROM scores WHERE id = $1", {std::string("device0001")});
  EXPECT_EQ(rows[0][0], "700");
  EXPECT_EQ(rows[0][1], "marker");
}

TEST_P(LeaderboardTest, OtherPlayersNamesArriveAsPlainText) {
  SeedPlayers({{"other1", "<color=#FF0000>Evil</color>", 900}});
  auto client = MakeClient();
  SignInAndLoad(*client);
  ASSERT_FALSE(world_.M().ListLeaderboardData.empty());
  const std::string& name = world_.M().ListLeaderboardData[0].Name;
  EXPECT_EQ(name.find('<'), std::string::npos) << name;
  EXPECT_EQ(name.find('>'), std::string::npos) << name;
}

FREECELL_ONLINE_ON_BOTH_ENGINES(LeaderboardTest);

}  // namespace
}  // namespace freecell::services::testing
