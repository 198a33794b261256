// freecell-cli --data-dir: a player's games are recorded in the profile of
// the private folder, and the next run goes on from there.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>

#include "CliSession.h"
#include "ModelTestSupport.h"
#include "TestDeals.h"
#include "TestServer.h"

namespace freecell {
namespace {

using nlohmann::ordered_json;

void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

class CliProfileTest : public ::testing::Test {
 protected:
  CliProfileTest() {
    const auto root = data.Path();
    Write(root / "Config/MapConfig.csv",
          "Level,MapId,Winrate,Level Tier,Tier 1 Winrate,Tier 2 Winrate,Tier 3 Winrate,Tier 4 Winrate,"
          "Tier 5 Winrate,Avg Tries,Tier 1 Gain,Tier 2 Gain,Tier 3 Gain,Tier 4 Gain,Tier 5 Gain,"
          "Tier 1 Loss,Tier 2 Loss,Tier 3 Loss,Tier 4 Loss,Tier 5 Loss\n"
          "1,Map_1,50,1,50,50,50,50,50,1,1,0.5,0,0,0,-1,0,0,0,0\n");
    Write(root / "Data/RandomDeal/Map_1.json", LevelDataToJson(LevelData{testing::SortedDeal(), {}}));
    Write(root / "Config/LevelUserConfig.csv", "Level User,Required XP\n1,0\n2,100\n3,125\n");
    Write(root / "Config/RankConfig.csv", "Id,Title,ScoreRequire\n0,Novice,300\n1,Apprentice,600\n2,Legend,0\n");
    Write(root / "Config/GoalConfig.csv",
          "Id,Type,Progress,Bonus\n1,WIN_GAME_SECOND,600,30\n2,WIN_GAME_MOVES,160,30\n3,USE_UNDO_LESS,3,40\n");
    Write(root / "Config/SettingConfig.csv", "Name,Value\nMaxLevelUser,100\nExpNewDealAdd,50\nMaxGoalCanPick,3\n");
  }

  CliOptions Options() const { return {.dataFolder = data.Path(), .deal = std::nullopt, .seed = 1}; }

  static ordered_json Ask(CliSession& session, const ordered_json& request) {
    return ordered_json::parse(session.Handle(request.dump()));
  }

  // Card i of the deal lies in column i mod 8; each column is cleared top first.
  static void WinTheSortedDeal(CliSession& session) {
    for (int suit = 0; suit < 4; ++suit) {
      for (int column : {suit, suit + 4}) {
        for (int id = 48 + column; id >= 0; id -= 8) {
          if (id >= 52) continue;
          ASSERT_TRUE(Ask(session, {{"cmd", "tap"}, {"card", id}})["ok"]) << id;
        }
      }
    }
    EXPECT_TRUE(Ask(session, {{"cmd", "state"}})["won"]);
  }

  testing::TempFolder data;
  testing::TempFolder privateFolder;
};

TEST_F(CliProfileTest, GamesAreRecordedInTheProfileAndTheNextRunGoesOn) {
  {
    CliSession session(Options(), privateFolder.Path());
    EXPECT_EQ(ordered_json::parse(session.Start())["deal"], "Map_1");
    const ordered_json start = Ask(session, {{"cmd", "state"}})["profile"];
    EXPECT_EQ(start["level"], 1);
    EXPECT_EQ(start["exp"], 0);
    EXPECT_EQ(start["goals"].size(), 3u);

    WinTheSortedDeal(session);
    Ask(session, {{"cmd", "newdeal"}, {"won", true}});
    const ordered_json after = Ask(session, {{"cmd", "state"}})["profile"];
    EXPECT_EQ(after["exp"], 50);
    EXPECT_EQ(after["winStreak"], 1);
    EXPECT_EQ(after["rank"]["progress"], 100) << "the result popup closed when the next deal was asked for";
    EXPECT_EQ(after["tierScores"], ordered_json::array({1.0, 0.5, 0.0, 0.0, 0.0}));
    session.Finish();
  }
  CliSession again(Options(), privateFolder.Path());
  again.Start();
  const ordered_json state = Ask(again, {{"cmd", "state"}})["profile"];
  EXPECT_EQ(state["exp"], 50);
  EXPECT_EQ(state["winStreak"], 1);
  EXPECT_EQ(state["rank"]["progress"], 100);
  EXPECT_EQ(state["tierScores"], ordered_json::array({1.0, 0.5, 0.0, 0.0, 0.0}));
  EXPECT_EQ(state["goals"].size(), 3u);
}

TEST_F(CliProfileTest, WithoutADataDirThereIsNoProfile) {
  CliSession session(Options());
  session.Start();
  EXPECT_FALSE(Ask(session, {{"cmd", "state"}}).contains("profile"));
  EXPECT_TRUE(std::filesystem::is_empty(privateFolder.Path()));
}

// --server: a scripted session against a real server on loopback. The CLI
// takes the key from the build's settings, which the environment overrides.
struct ScopedApiKey {
  explicit ScopedApiKey(const char* key) { setenv("FREECELL_API_KEY", key, 1); }
  ~ScopedApiKey() { unsetenv("FREECELL_API_KEY"); }
};

TEST_F(CliProfileTest, WithAServerTheWinGoesOnTheLeaderboardAndTheProfileOnline) {
  server::testing::TestServer server(server::testing::Engine::Sqlite);
  const ScopedApiKey key(server::testing::TestServer::kApiKey);
  int finalScore = 0;  // the won game's final score (the board's score and its bonuses)
  {
    CliSession session(Options(), privateFolder.Path(), server.Base());
    session.Start();
    WinTheSortedDeal(session);
    const ordered_json state = Ask(session, {{"cmd", "state"}});
    ASSERT_EQ(state["leaderboard"].size(), 1u);
    EXPECT_TRUE(state["leaderboard"][0]["mine"]);
    finalScore = state["leaderboard"][0]["score"].get<int>();
    EXPECT_GE(finalScore, state["score"].get<int>());
    session.Finish();
  }
  const auto rows = server.Inspect()->Query("SELECT id, sc FROM scores");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], std::to_string(finalScore));
  const auto profile = server.Inspect()->Query("SELECT data FROM profiles WHERE id = $1", {*rows[0][0]});
  ASSERT_EQ(profile.size(), 1u) << "the merged profile was pushed at start";

  // The next run is the same player: it refreshes the account and finds its score.
  CliSession again(Options(), privateFolder.Path(), server.Base());
  again.Start();
  const ordered_json state = Ask(again, {{"cmd", "state"}});
  ASSERT_EQ(state["leaderboard"].size(), 1u);
  EXPECT_EQ(state["leaderboard"][0]["rank"], 1);
  EXPECT_EQ(state["leaderboard"][0]["score"], finalScore);
  EXPECT_EQ(server.Inspect()->Query("SELECT COUNT(*) FROM accounts")[0][0], "1");
}

TEST_F(CliProfileTest, WithTheServerDownTheSessionPlaysOn) {
  std::optional<std::string> deadServer;
  {
    server::testing::TestServer server(server::testing::Engine::Sqlite);
    deadServer = server.Base();
  }
  CliSession session(Options(), privateFolder.Path(), deadServer);
  EXPECT_EQ(ordered_json::parse(session.Start())["deal"], "Map_1");
  WinTheSortedDeal(session);
  EXPECT_EQ(Ask(session, {{"cmd", "state"}})["profile"]["level"], 1);
  session.Finish();
}

}  // namespace
}  // namespace freecell
