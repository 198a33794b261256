// freecell-cli --data-dir: a player's games are recorded in the profile of
// the private folder, and the next run goes on from there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdlib.h>

#include <fstream>

#include "CliSession.h"
#include "CliFixture.h"
#include "ModelTestSupport.h"
#include "TestServer.h"

namespace freecell {
namespace {

using nlohmann::ordered_json;

using testing::WriteFile;

// Each test gets its own data folder, filled by the constructor, and its own private folder. Two
// sessions opened one after the other on the same private folder stand for two runs by one player.
class CliProfileTest : public ::testing::Test {
 protected:
  CliProfileTest() { testing::WriteCliData(data.Path()); }

  // No deal is named, so the session picks one itself. The map table holds the single row Map_1,
  // which is why the tests can count on that deal.
  CliOptions Options() const { return {.dataFolder = data.Path(), .deal = std::nullopt, .seed = 1}; }

  // Requests and answers pass through JSON text, as they would on a pipe. An answer that is not
  // valid JSON makes parse throw, which fails the test.
  static ordered_json Ask(CliSession& session, const ordered_json& request) {
    return ordered_json::parse(session.Handle(request.dump()));
  }

  // Card i of the deal lies in column i mod 8; each column is cleared top first.
  static void WinTheSortedDeal(CliSession& session) {
    // For suit 0 the taps go 48, 40, down to 0 in column 0, then 44, 36, down to 4 in column 4.
    // Thirteen taps for each of the four suits clear the 52 cards.
    for (int suit = 0; suit < 4; ++suit) {
      for (int column : {suit, suit + 4}) {
        for (int id = 48 + column; id >= 0; id -= 8) {
          // Columns 4 to 7 hold six cards, not seven, so their first id (52 to 55) lies past the
          // deck and is skipped.
          if (id >= 52) continue;
          // A failed ASSERT_TRUE returns from this helper only. The calling test runs on, with the
          // failure recorded.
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
    // The block ends this session before the second one opens the same folder, so what the second
    // one knows must come from disk.
    CliSession session(Options(), privateFolder.Path());
    EXPECT_EQ(ordered_json::parse(session.Start())["deal"], "Map_1");
    const ordered_json start = Ask(session, {{"cmd", "state"}})["profile"];
    EXPECT_EQ(start["level"], 1);
    EXPECT_EQ(start["exp"], 0);
    EXPECT_EQ(start["goals"].size(), 3u);

    WinTheSortedDeal(session);
    Ask(session, {{"cmd", "newdeal"}, {"won", true}});
    const ordered_json after = Ask(session, {{"cmd", "state"}})["profile"];
    // ExpNewDealAdd is 50 and level 2 needs 100, so one win adds experience without a level-up.
    EXPECT_EQ(after["exp"], 50);
    EXPECT_EQ(after["winStreak"], 1);
    EXPECT_EQ(after["rank"]["progress"], 100) << "the result popup closed when the next deal was asked for";
    // These are the gains in the Map_1 row: 1 for tier 1, 0.5 for tier 2 and 0 for the others.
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

TEST_F(CliProfileTest, TheFoldersItCreatesAreTheUsersAlone) {
  const std::filesystem::path folder = privateFolder.Path() / "share" / "freecell";
  // With umask 022 a folder made with default rights would come out as 0755, so 0700 can only come
  // from the session. The mask belongs to the whole process and is put back below; a failing
  // EXPECT in between does not skip that.
  const mode_t previous = ::umask(022);
  {
    CliSession session(Options(), folder);
    session.Start();
    EXPECT_TRUE(session.Finish());
  }
  ::umask(previous);
  // The parent folder "share" is checked too, because the session has to create both levels.
  for (const auto& created : {privateFolder.Path() / "share", folder}) {
    struct stat info {};
    ASSERT_EQ(::stat(created.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << created;
  }
}

TEST_F(CliProfileTest, ARankTitleThatIsNotUtf8IsAnsweredWithReplacementCharacters) {
  // The byte FF never occurs in valid UTF-8. The table is replaced before the session starts,
  // since Start comes after the configuration is in place.
  WriteFile(data.Path() / "Config/RankConfig.csv", "Id,Title,ScoreRequire\n0,Nov\xFFice,300\n1,Legend,0\n");
  CliSession session(Options(), privateFolder.Path());
  session.Start();
  const ordered_json state = Ask(session, {{"cmd", "state"}});
  // The one bad byte becomes the three bytes of U+FFFD, and the letters around it stay.
  EXPECT_EQ(state["profile"]["rank"]["title"], "Nov\xEF\xBF\xBDice");
}

TEST_F(CliProfileTest, FinishTellsWhenTheLastSaveFailed) {
  CliSession session(Options(), privateFolder.Path());
  session.Start();
  // The folder goes away under the session; a file takes its place.
  const std::filesystem::path moved = privateFolder.Path().string() + "-moved";
  std::filesystem::rename(privateFolder.Path(), moved);
  // With a regular file at the folder's path, nothing can be created below it, so the save has to
  // fail.
  std::ofstream(privateFolder.Path()) << "in the way";
  EXPECT_FALSE(session.Finish());
  // The file must go first, because a folder cannot be renamed onto a regular file.
  std::filesystem::remove(privateFolder.Path());
  std::filesystem::rename(moved, privateFolder.Path());
}

// --server: a scripted session against a real server on loopback. The CLI
// takes the key from the build's settings, which the environment overrides.
struct ScopedApiKey {
  // The key lasts as long as the object, so it is also unset when an ASSERT leaves the test early.
  // Create it before the session that needs it.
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
  // Query gives its values as text, hence the to_string below. The id found here then selects the
  // same player's row in profiles.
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
  // Still one account after two runs: the second run went on with the first one's identity instead
  // of registering again.
  EXPECT_EQ(server.Inspect()->Query("SELECT COUNT(*) FROM accounts")[0][0], "1");
}

TEST_F(CliProfileTest, WithTheServerDownTheSessionPlaysOn) {
  // Only the address outlives the block. The server is gone before the session starts, so every
  // online call meets a closed port.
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
