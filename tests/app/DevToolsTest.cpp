// The developer build's tools in the game: the panel's generator running on
// boards of its own while the live board plays on, Win playing a solution to
// the end with the board's keys held off, the goal renewal, the deletion of
// the player, and the frame-time overlay.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "app/devtools/FPSDisplay.h"
#include "app/devtools/ToolsPanel.h"
#include "board/views/CardView.h"
#include "core/CardGestures.h"
#include "core/GameController.h"
#include "engine/platform/Headless.h"
#include "model/GameModel.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/PreferencesStore.h"
#include "popups/framework/PopupManager.h"
#include "support/TempFolder.h"
#include "ui/TextField.h"

namespace freecell::app {
namespace {

// A player who has seen how to play, on a dealt board with the panel built.
struct ToolsWorld {
  // The tutorial mark is written and saved before the app is built, because the app reads the same
  // folder as it starts. Without it the rules would open over the first deal and cover the board.
  // The 3 seconds let the cards land.
  explicit ToolsWorld(const std::filesystem::path& folder) : h(Options()) {
    PreferencesStore preferences(folder);
    preferences.SetInt(GameController::kTutorialKey, 1);
    preferences.Save();
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = folder;
    options.RandomSeed = 3;
    // Keeps the generator's files inside the temporary folder, where a test can look for them.
    options.DocumentsFolder = folder / "documents";
    app = std::make_unique<GameApp>(h.GetEngine(), options);
    app->Start();
    h.Advance(3.0f);
  }
  static engine::HeadlessHarness::Options Options() {
    engine::HeadlessHarness::Options o;
    o.width = 540;
    o.height = 960;
    return o;
  }
  // Dereferences without a check, so it needs a build that carries the panel. The first test
  // asserts that before it uses this.
  ToolsPanel& Panel() { return *app->Tools(); }
  GameController& Controller() { return app->Board().Controller(); }
  // Taps movable cards until one has moved; false when none would.
  bool MoveACard() {
    // A tap may move nothing, so success is judged by the list of steps growing, not by the tap
    // having been made.
    const std::size_t before = Controller().Tools().ListStepData().size();
    for (board::CardView* card : app->Board().Pool().ListCardViewUsing()) {
      // Passes over cards the rules will not let go and cards that have another one stacked on
      // them.
      if (!Controller().IsCanDragCard(card->Id) || card->StackedCard() != nullptr) continue;
      app->Board().Gestures().Tap(card->Id);
      h.Advance(0.6f);
      if (Controller().Tools().ListStepData().size() > before) return true;
    }
    return false;
  }
  // Declared before the app so that it outlives it, since the app is built on this engine.
  engine::HeadlessHarness h;
  std::unique_ptr<GameApp> app;
};

TEST(ToolsPanelTest, F12ShowsThePanelWithItsStartingTextsAndTheDealsFigures) {
  testing::TempFolder folder;
  ToolsWorld w(folder.Path());
  ASSERT_NE(w.app->Tools(), nullptr) << "developer builds carry the panel";
  EXPECT_FALSE(w.Panel().IsShown());
  // Typed while the panel is still hidden, so the "0" found after F12 proves that showing it
  // resets the field.
  w.Panel().Input(ToolsPanel::FirstDeal).SetText("12");
  w.h.PressKey(engine::Key::DeveloperPanel);
  ASSERT_TRUE(w.Panel().IsShown());
  EXPECT_EQ(w.Panel().Input(ToolsPanel::FirstDeal).Text(), "0") << "reset on every show";
  EXPECT_EQ(w.Panel().Input(ToolsPanel::MinWins).Text(), "0");
  EXPECT_EQ(w.Panel().Input(ToolsPanel::MaxWins).Text(), "100");
  EXPECT_EQ(w.Panel().Status(), "Ready");
  const std::string& mapId = w.Controller().Board().CurrentMapData.MapId;
  EXPECT_NE(w.Panel().DealLine().find("Deal: " + mapId), std::string::npos) << w.Panel().DealLine();
  EXPECT_NE(w.Panel().DealLine().find(" %"), std::string::npos);
  // rfind at position 0 returning 0 means the text starts with this label. The checks on the deal
  // line above accept their text anywhere in it.
  EXPECT_EQ(w.Panel().TierTotals().rfind("Tier totals:", 0), 0u);
  // The board's keys do not act under it (digits are typed into its fields).
  EXPECT_FALSE(w.app->IsBoardBare());
  w.h.PressKey(engine::Key::DeveloperPanel);
  EXPECT_FALSE(w.Panel().IsShown());
}

TEST(ToolsPanelTest, GeneratingLeavesTheLiveBoardPlayableAndEndsWithDone) {
  testing::TempFolder folder;
  ToolsWorld w(folder.Path());
  ToolsPanel& panel = w.Panel();
  panel.Show();
  // Small limits keep the real worker's run short. The two deals asked for are what the count and
  // the two files are checked against at the end.
  panel.Input(ToolsPanel::StepLimit).SetText("200");
  panel.Input(ToolsPanel::Attempts).SetText("3");
  panel.Input(ToolsPanel::Deals).SetText("2");
  panel.Input(ToolsPanel::MinWins).SetText("0");
  panel.Input(ToolsPanel::MaxWins).SetText("3");
  int done = 0;
  ScopedSubscription onDone(panel.OnDoneGenerate, [&done] { ++done; });
  const std::string deal = w.Controller().Board().CurrentMapData.MapId;
  panel.ClickGenerate();
  ASSERT_TRUE(panel.IsGenerating());
  EXPECT_EQ(panel.Status(), "Generating");
  // Hiding the panel uncovers the board for the move below but does not stop the generator, which
  // must still reach Done.
  panel.Hide();
  EXPECT_TRUE(w.MoveACard()) << "the board plays on while the generator runs";
  // The worker runs in real time: frames until it says it is done (bounded).
  for (int frame = 0; frame < 20000 && done == 0; ++frame) w.h.Frame();
  // The loop also ends after 20000 frames, so a worker that never finishes fails here and does not
  // hang the run. Exactly 1 also rules out a second report of the same job.
  ASSERT_EQ(done, 1);
  EXPECT_FALSE(panel.IsGenerating());
  EXPECT_EQ(panel.Status(), "Done");
  EXPECT_EQ(panel.Count(), "Total map generated: 2");
  EXPECT_EQ(w.Controller().Tools().ListStepData().size(), 1u) << "the player's move, and nothing else";
  EXPECT_EQ(w.Controller().Board().CurrentMapData.MapId, deal) << "the generator never deals on the live board";
  for (const char* file : {"Map_0.txt", "Map_1.txt"}) {
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "documents" / "DoduRiviVeve" / "Solve" / file)) << file;
  }
}

TEST(ToolsPanelTest, WinPlaysASolutionToTheEndWithTheBoardsKeysHeldOff) {
  testing::TempFolder folder;
  ToolsWorld w(folder.Path());
  ToolsPanel& panel = w.Panel();
  panel.Show();
  const std::string deal = w.Controller().Board().CurrentMapData.MapId;
  panel.ClickWin(Orientation::POTRAIT);
  ASSERT_TRUE(panel.IsPlayingSolution()) << panel.Status();
  w.h.Advance(1.0f);
  EXPECT_FALSE(w.app->IsBoardBare());
  // Pressed in the middle of the playback. A new deal would change the map id, and an undo would
  // put the board out of step with the moves still to be played.
  w.h.PressKey(engine::Key::NewDeal);
  w.h.PressKey(engine::Key::Undo);
  panel.Hide();
  EXPECT_TRUE(panel.IsShown()) << "the panel stays until the solution has played";
  // Advances one playback step at a time and gives up after 600, so a solution that gets stuck
  // fails the next check and does not loop for ever.
  for (int i = 0; i < 600 && panel.IsPlayingSolution(); ++i) w.h.Advance(ToolsPanel::kStepSeconds);
  EXPECT_FALSE(panel.IsPlayingSolution());
  w.h.Advance(3.0f);
  EXPECT_EQ(w.Controller().Board().CurrentMapData.MapId, deal) << "N dealt nothing during the playback";
  EXPECT_TRUE(w.Controller().Board().IsWinGame()) << "every card went home";
}

TEST(ToolsPanelTest, RenewGoalNeedsAllThreeIds) {
  testing::TempFolder folder;
  ToolsWorld w(folder.Path());
  ToolsPanel& panel = w.Panel();
  panel.Show();
  // Copies the ids out of the model on each call, so the list taken before the click cannot change
  // along with the model.
  const auto held = [&w] {
    std::vector<std::int32_t> ids;
    for (const GoalPickup& goal : w.app->Model().ListGoalPickup()) ids.push_back(goal.Id);
    return ids;
  };
  const std::vector<std::int32_t> before = held();
  panel.Input(ToolsPanel::Goal1).SetText("1");
  panel.Input(ToolsPanel::Goal2).SetText("2");
  // With the third field empty nothing may be renewed, not even the two goals that were given.
  // Their texts stay in the fields, so filling in the third is enough for the next click.
  panel.ClickRenewGoal();
  EXPECT_EQ(held(), before);
  EXPECT_EQ(panel.Status(), "Renew goal needs three goal ids");
  panel.Input(ToolsPanel::Goal3).SetText("3");
  panel.ClickRenewGoal();
  EXPECT_EQ(panel.Status(), "Goals renewed");
  EXPECT_EQ(held(), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(ToolsPanelTest, DeleteUserDropsThePlayerAndQuitsWithoutSavingBack) {
  testing::TempFolder folder;
  {
    ToolsWorld w(folder.Path());
    ASSERT_TRUE(w.MoveACard());  // a game in progress is kept in game.dat
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "game.dat"));
    // The score is set both on the model and in its profile. All the figures are non-zero, so the
    // zeros read by the second world can only come from the deletion.
    w.app->Model().ScoreLeaderboard = 777;
    w.app->Model().Profile().ScoreLeaderboard = 777;
    w.app->Model().Profile().TotalTrophy = 9;
    w.app->Model().Profile().WinStreak = 4;
    ASSERT_TRUE(w.app->Save());
    w.Panel().ClickDeleteUser();
    // The kept game goes at once, but the quit waits about a second: not yet asked for at 0.5 s,
    // asked for by 1.5 s.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "game.dat"));
    w.h.Advance(0.5f);
    EXPECT_FALSE(w.h.GetEngine().QuitRequested());
    w.h.Advance(1.0f);
    EXPECT_TRUE(w.h.GetEngine().QuitRequested()) << "a second later";
    EXPECT_TRUE(w.app->SaveBeforeQuit());  // as main does on quit: nothing goes back
    // Opens the stored file anew, after the save on quit, to see what is really on disk. The
    // tutorial mark was 1 when this world was built, so reading 0 shows that it was cleared.
    PreferencesStore stored(folder.Path());
    EXPECT_EQ(stored.GetInt(PreferenceKeys::ForceDeleteProfile), 1);
    EXPECT_EQ(stored.GetInt(GameController::kTutorialKey), 0) << "every other preference is gone";
  }
  ToolsWorld again(folder.Path());
  EXPECT_EQ(again.app->Model().Profile().ScoreLeaderboard, 0) << "the next start is a new player";
  EXPECT_EQ(again.app->Model().TotalTrophy(), 0) << "with no trophies";
  EXPECT_EQ(again.app->Model().Profile().WinStreak, 0);
  // The exact name of the kept record is not known here, so any file with ".kept-" in its name
  // will do.
  bool kept = false;  // the old record stays beside, as for every deletion of the model
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    kept = kept || entry.path().filename().string().find(".kept-") != std::string::npos;
  }
  EXPECT_TRUE(kept);
  EXPECT_TRUE(again.Controller().Tools().ListStepData().empty()) << "and a new deal";
}

TEST(FPSDisplayTest, F3ShowsTheSmoothedFrameTime) {
  // 1/60 s is 16.67 ms, shown with one decimal as 16.7, and its inverse as whole frames per
  // second.
  EXPECT_EQ(FPSDisplay::Format(1.0f / 60.0f), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSDisplay::Format(0.05f), "50.0 ms (20 fps)");
  engine::HeadlessHarness h;
  FPSDisplay fps(h.GetEngine());
  EXPECT_FALSE(fps.IsShown());
  h.PressKey(engine::Key::FrameTime);
  ASSERT_TRUE(fps.IsShown());
  // Many equal frames let the smoothed value settle at 0.02 s, whatever it started from.
  h.Frames(200, 0.02f);
  EXPECT_NEAR(fps.SmoothedSeconds(), 0.02f, 0.0005f);
  EXPECT_EQ(fps.Text(), "20.0 ms (50 fps)");
  // One slower frame moves the value by a tenth of the difference: 0.02 + 0.1 * (0.04 - 0.02) =
  // 0.022.
  h.Frame(0.04f);
  EXPECT_NEAR(fps.SmoothedSeconds(), 0.022f, 0.0005f) << "a tenth of the way to the new frame time";
  h.PressKey(engine::Key::FrameTime);
  EXPECT_FALSE(fps.IsShown());
}

}  // namespace
}  // namespace freecell::app
