// freecell-cli --data-dir: a player's games are recorded in the profile of
// the private folder, and the next run goes on from there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "CliSession.h"
#include "ModelTestSupport.h"
#include "TestDeals.h"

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

    // Card i of the deal lies in column i mod 8; each column is cleared top first.
    for (int suit = 0; suit < 4; ++suit) {
      for (int column : {suit, suit + 4}) {
        for (int id = 48 + column; id >= 0; id -= 8) {
          if (id >= 52) continue;
          ASSERT_TRUE(Ask(session, {{"cmd", "tap"}, {"card", id}})["ok"]) << id;
        }
      }
    }
    EXPECT_TRUE(Ask(session, {{"cmd", "state"}})["won"]);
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

TEST_F(CliProfileTest, TheFoldersItCreatesAreTheUsersAlone) {
  const std::filesystem::path folder = privateFolder.Path() / "share" / "freecell";
  const mode_t previous = ::umask(022);
  {
    CliSession session(Options(), folder);
    session.Start();
    EXPECT_TRUE(session.Finish());
  }
  ::umask(previous);
  for (const auto& created : {privateFolder.Path() / "share", folder}) {
    struct stat info {};
    ASSERT_EQ(::stat(created.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << created;
  }
}

TEST_F(CliProfileTest, ARankTitleThatIsNotUtf8IsAnsweredWithReplacementCharacters) {
  Write(data.Path() / "Config/RankConfig.csv", "Id,Title,ScoreRequire\n0,Nov\xFFice,300\n1,Legend,0\n");
  CliSession session(Options(), privateFolder.Path());
  session.Start();
  const ordered_json state = Ask(session, {{"cmd", "state"}});
  EXPECT_EQ(state["profile"]["rank"]["title"], "Nov\xEF\xBF\xBDice");
}

TEST_F(CliProfileTest, FinishTellsWhenTheLastSaveFailed) {
  CliSession session(Options(), privateFolder.Path());
  session.Start();
  // The folder goes away under the session; a file takes its place.
  const std::filesystem::path moved = privateFolder.Path().string() + "-moved";
  std::filesystem::rename(privateFolder.Path(), moved);
  std::ofstream(privateFolder.Path()) << "in the way";
  EXPECT_FALSE(session.Finish());
  std::filesystem::remove(privateFolder.Path());
  std::filesystem::rename(moved, privateFolder.Path());
}

}  // namespace
}  // namespace freecell
