// The leaderboard screen of the game against a real server on loopback:
// twelve players (eleven others and this one), the player shown tenth
// without a rank, a new name sent with the score and kept with the profile;
// and with the server gone, the screen says it is offline.
#include <gtest/gtest.h>


#include "OnlineApp.h"
#include "TestServer.h"
#include "app/GameApp.h"
#include "engine/platform/Headless.h"
#include "engine/scene/TextView.h"
#include "model/GameModel.h"
#include "popups/editname/PopupEditName.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupManager.h"
#include "popups/leaderboard/PopupLeaderboard.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace freecell::app {
namespace {

using server::testing::Engine;
using server::testing::TestServer;

struct OnlineGame : OnlineApp {
  using OnlineApp::OnlineApp;

  popups::PopupLeaderboard* Open() {
    app->PopupRequests().RequestShowPopupLeaderboard();
    h.Advance(popups::PopupBase::kShowFadeSeconds + 0.1f);
    return dynamic_cast<popups::PopupLeaderboard*>(app->Popups().GetPopupOnTopStack());
  }
};

// Eleven others, 1500 down to 500 in steps of 100.
void SeedOthers(TestServer& server) {
  for (int i = 0; i < 11; ++i) {
    server.Inspect()->Execute("INSERT INTO scores (id, sc, name) VALUES ($1, $2, $3)",
                              {"other" + std::to_string(i), std::to_string(1500 - 100 * i), "P" + std::to_string(i)});
  }
}

TEST(LeaderboardScreenTest, TwelvePlayersTheOwnRowTenthAndANewNameSentWithTheScore) {
  TestServer server(Engine::Sqlite);
  SeedOthers(server);
  testing::TempFolder folder;
  std::string id;
  {
    OnlineGame game(folder.Path(), server.Base());
    GameModel& model = game.app->Model();
    ASSERT_TRUE(game.RunUntil([&] { return !model.ListLeaderboardData.empty(); })) << "loaded at start";
    model.ScoreLeaderboard = 120;
    id = model.IdUser;

    popups::PopupLeaderboard* board = game.Open();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return board->GetState() != popups::PopupLeaderboard::State::Loading; }));
    ASSERT_EQ(board->GetState(), popups::PopupLeaderboard::State::Shown);
    const auto& rows = board->Potrait().Rows;
    EXPECT_EQ(rows[0].Name->Text(), "P0");
    EXPECT_EQ(rows[0].Score->Text(), "1500");
    EXPECT_EQ(rows[8].Rank->Text(), "9");
    EXPECT_EQ(rows[9].Rank->Text(), "-") << "outside the ten: tenth, without a rank";
    EXPECT_EQ(rows[9].Score->Text(), "120");
    EXPECT_TRUE(rows[9].Mine->ActiveSelf());
    EXPECT_FALSE(rows[8].Mine->ActiveSelf());
    ASSERT_GE(board->ShownRows().size(), 10u);
    EXPECT_EQ(board->ShownRows()[9], (LeaderboardData{true, -1, model.UserName, 120}));

    // A new name: kept, and sent with the score.
    board->ClickEditName();
    game.h.Advance(popups::PopupBase::kShowFadeSeconds + 0.1f);
    auto* edit = dynamic_cast<popups::PopupEditName*>(game.app->Popups().GetPopupOnTopStack());
    ASSERT_NE(edit, nullptr);
    edit->Potrait().Input->SetText("Ann <b>Lee</b>");
    ASSERT_TRUE(edit->ClickSave());
    ASSERT_TRUE(game.RunUntil([&] {
      return !server.Inspect()->Query("SELECT sc FROM scores WHERE id = $1", {id}).empty();
    }));
    const auto stored = server.Inspect()->Query("SELECT sc, name FROM scores WHERE id = $1", {id});
    EXPECT_EQ(*stored[0][0], "120");
    EXPECT_EQ(*stored[0][1], "Ann \u2039b\u203ALee\u2039/b\u203A") << "sent as plain text";
    game.h.Advance(0.5f);
    EXPECT_EQ(rows[9].Name->Text(), "Ann <b>Lee</b>");
    game.app->Save();
  }

  // The name is the player's from now on, read back from the profile.
  OnlineGame again(folder.Path(), server.Base());
  EXPECT_EQ(again.app->Model().UserName, "Ann <b>Lee</b>");
}

TEST(LeaderboardScreenTest, WithTheServerGoneTheScreenSaysItIsOffline) {
  std::string dead;
  {
    TestServer server(Engine::Sqlite);
    dead = server.Base();
  }
  testing::TempFolder folder;
  OnlineGame game(folder.Path(), dead);
  popups::PopupLeaderboard* board = game.Open();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(game.RunUntil([&] { return board->GetState() != popups::PopupLeaderboard::State::Loading; }));
  EXPECT_EQ(board->GetState(), popups::PopupLeaderboard::State::Offline);
  EXPECT_EQ(board->Potrait().Status->Text(), popups::PopupLeaderboard::kOfflineText);
  EXPECT_TRUE(board->ShownRows().empty());
  EXPECT_FALSE(board->Potrait().Rows[0].Root->ActiveSelf());
}

}  // namespace
}  // namespace freecell::app
