// The game as the binary runs it, on the headless engine: one preferences
// store for the rules and the model, and where its saves come from besides
// pause and quit (the deferred saver's game-time wait, the quit signals), the
// private folder it creates, and a save that fails.
#include "app/GameApp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/QuitSignals.h"
#include "board/views/CardView.h"
#include "cinematics/BoardCinematics.h"
#include "cinematics/CinematicManager.h"
#include "core/CardGestures.h"
#include "core/GameController.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Headless.h"
#include "model/GameModel.h"
#include "model/ProfileService.h"
#include "persistence/PreferencesStore.h"
#include "popups/exit/PopupExitGame.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupManager.h"
#include "popups/setting/PopupSetting.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "ui/ChoiceButton.h"
#include "ui/ScrollArea.h"
#include "ui/Toggle.h"

namespace freecell::app {
namespace {

// The game on the headless engine, started on a fresh private folder.
struct AppWorld {
  explicit AppWorld(const std::filesystem::path& privateFolder, std::optional<int> cinematic = std::nullopt)
      : h(Options()) {
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = privateFolder;
    options.RandomSeed = 3;
    options.CinematicIndex = cinematic;
    app = std::make_unique<GameApp>(h.GetEngine(), options);
    app->Start();
    h.Advance(1.0f);
  }
  static engine::HeadlessHarness::Options Options() {
    engine::HeadlessHarness::Options o;
    o.width = 540;
    o.height = 960;
    return o;
  }
  engine::HeadlessHarness h;
  std::unique_ptr<GameApp> app;
};

constexpr float kShown = popups::PopupBase::kShowFadeSeconds + 0.1f;
constexpr float kDealt = 2.0f;  // the first deal has landed and the board takes taps

// A new player's first deal shows how to play; the back key puts it away.
void PutTheRulesAway(AppWorld& world) {
  ASSERT_EQ(world.app->Popups().TotalPopupOnStack(), 1) << "the rules over the first deal";
  world.h.PressKey(engine::Key::Back);
  world.h.Advance(kDealt);
  ASSERT_EQ(world.app->Popups().TotalPopupOnStack(), 0);
}

TEST(GameAppTest, TheRulesAndThePlayerModelShareOnePreferencesStore) {
  testing::TempFolder folder;
  {
    AppWorld world(folder.Path());
    // The first deal of a new player shows how to play and notes it.
    EXPECT_EQ(world.app->Model().Preferences().GetInt(GameController::kTutorialKey), 1);
    world.app->Save();
  }
  EXPECT_EQ(PreferencesStore(folder.Path()).GetInt(GameController::kTutorialKey), 1);
  AppWorld again(folder.Path());
  EXPECT_FALSE(again.app->Board().Controller().Board().IsTutorial);
}

// The settings changed on the page, then the back key and EXIT: the run
// ends saved, and the next one has the settings (a saved "sound off" mutes
// the game from its first frame). One app a run: each takes seconds to build.
TEST(GameAppTest, SettingsChangedOnThePageAreSavedByExitForTheNextRun) {
  testing::TempFolder folder;
  {
    AppWorld world(folder.Path());
    PutTheRulesAway(world);
    world.h.Tap(&world.app->Board().Screen().RectGameplay().Bottom.BtnSetting()->GetNode());
    world.h.Advance(kShown);
    auto* settings = dynamic_cast<popups::PopupSetting*>(world.app->Popups().GetPopupOnTopStack());
    ASSERT_NE(settings, nullptr);
    world.h.Tap(&settings->Potrait().List.Toggles[0]->GetNode());  // sound effects off
    settings->Potrait().List.Scroll->SetNormalized(1.0f);  // the free cells' row, near the end
    world.h.Frame();
    world.h.Tap(&settings->Potrait().List.FreeCells[0]->GetNode());
    world.h.Tap(&settings->Potrait().Back->GetNode());
    world.h.Advance(kShown);
    world.h.PressKey(engine::Key::Back);
    world.h.Advance(kShown);
    auto* exit = dynamic_cast<popups::PopupExitGame*>(world.app->Popups().GetPopupOnTopStack());
    ASSERT_NE(exit, nullptr) << "the back key on the board asks to leave";
    EXPECT_FALSE(world.h.GetEngine().QuitRequested());
    world.h.Tap(&exit->Potrait().Yes->GetNode());
    EXPECT_TRUE(world.h.GetEngine().QuitRequested());
  }
  AppWorld again(folder.Path());
  const SettingData& s = again.app->Model().GetSettingData();
  EXPECT_FALSE(s.IsSoundEffOn);
  EXPECT_EQ(s.FreecellLocation, FreeCellLocation::LEFT);
  EXPECT_TRUE(again.h.GetEngine().GetAudio().Effects().Muted());
  EXPECT_EQ(again.app->Board().Screen().CurrentFreeCellLocation(), FreeCellLocation::LEFT);
}

TEST(GameAppTest, TheWinCinematicComesFromTheCommandLineElseTheDeveloperSetting) {
  testing::TempFolder folder;
  PreferencesStore(folder.Path()).SetInt(kDevCinematicIndexKey, 3);
  EXPECT_EQ(AppWorld(folder.Path()).app->Cinematics().Manager().TestIndex(), 3);
  EXPECT_EQ(AppWorld(folder.Path(), 5).app->Cinematics().Manager().TestIndex(), 5);
}

TEST(GameAppTest, DesktopKeysUndoHintAndDealAgain) {
  testing::TempFolder folder;
  AppWorld world(folder.Path());
  board::BoardGame& board = world.app->Board();
  PutTheRulesAway(world);  // and the first deal lands
  // One tap that moves a card, so there is something to undo.
  for (board::CardView* card : board.Pool().ListCardViewUsing()) {
    if (!board.Controller().IsCanDragCard(card->Id) || card->StackedCard() != nullptr) continue;
    board.Gestures().Tap(card->Id);
    world.h.Advance(0.6f);
    if (!board.Controller().Tools().ListStepData().empty()) break;
  }
  ASSERT_EQ(board.Controller().Tools().ListStepData().size(), 1u);
  world.h.PressKey(engine::Key::Undo);
  world.h.Advance(0.6f);
  EXPECT_TRUE(board.Controller().Tools().ListStepData().empty()) << "Ctrl+Z undid the move";
  world.h.PressKey(engine::Key::Hint);
  world.h.Advance(0.2f);
  EXPECT_TRUE(board.Hints().IsShowingHint()) << "H shows the hint";
  const std::string deal = board.Controller().Board().CurrentMapData.MapId;
  world.h.PressKey(engine::Key::NewDeal);
  world.h.Advance(3.0f);
  EXPECT_NE(board.Controller().Board().CurrentMapData.MapId, deal) << "N deals another";
}

// Under an open popup the board's keys do nothing: N does not deal under the
// play menu, H shows no hint behind it, Ctrl+Z undoes nothing.
TEST(GameAppTest, DesktopKeysDoNothingUnderAnOpenPopup) {
  testing::TempFolder folder;
  AppWorld world(folder.Path());
  board::BoardGame& board = world.app->Board();
  PutTheRulesAway(world);
  for (board::CardView* card : board.Pool().ListCardViewUsing()) {
    if (!board.Controller().IsCanDragCard(card->Id) || card->StackedCard() != nullptr) continue;
    board.Gestures().Tap(card->Id);
    world.h.Advance(0.6f);
    if (!board.Controller().Tools().ListStepData().empty()) break;
  }
  ASSERT_EQ(board.Controller().Tools().ListStepData().size(), 1u);
  world.app->PopupRequests().RequestShowPopupPlay();
  world.h.Advance(kShown);
  ASSERT_EQ(world.app->Popups().TotalPopupOnStack(), 1);
  const std::string deal = board.Controller().Board().CurrentMapData.MapId;
  for (engine::Key key : {engine::Key::NewDeal, engine::Key::Hint, engine::Key::Undo}) {
    world.h.PressKey(key);
    world.h.Advance(0.6f);
  }
  EXPECT_EQ(board.Controller().Board().CurrentMapData.MapId, deal);
  EXPECT_FALSE(board.Hints().IsShowingHint());
  EXPECT_EQ(board.Controller().Tools().ListStepData().size(), 1u);
  EXPECT_EQ(world.app->Popups().TotalPopupOnStack(), 1) << "the menu is still open";
}

namespace fs = std::filesystem;

class GameAppSavesTest : public ::testing::Test {
 protected:
  GameAppOptions Options(const fs::path& privateFolder) const {
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = privateFolder;
    options.RandomSeed = 3;
    return options;
  }

  engine::HeadlessHarness h{[] {
    engine::HeadlessHarness::Options o;
    o.display = false;
    return o;
  }()};
  testing::TempFolder folder;
};

// One app for both (an app takes seconds to build under the sanitizers).
TEST_F(GameAppSavesTest, TheDeferredSaverWaitsOnGameTimeAndAHangupQuitsTheLoop) {
  GameApp game(h.GetEngine(), Options(folder.Path()));
  game.Start();
  ProfileService& profile = *game.Model().profileService();
  game.Model().SaveProfileLater();
  ASSERT_EQ(profile.delaySaver().Remaining(), DelaySaver::DelayInSeconds);
  h.Frames(30);
  ASSERT_TRUE(profile.delaySaver().Remaining().has_value());
  EXPECT_NEAR(*profile.delaySaver().Remaining(), DelaySaver::DelayInSeconds - 0.5, 0.01);

  QuitSignals::Install();
  ASSERT_FALSE(h.GetEngine().QuitRequested());
  std::raise(SIGHUP);
  h.Frame();
  EXPECT_TRUE(h.GetEngine().QuitRequested()) << "main() then saves, as after the window's close";
  EXPECT_EQ(QuitSignals::Take(), 0) << "taken by the frame";
}

TEST(QuitSignalsTest, QuitIsTakenAsHangupIs) {
  QuitSignals::Install();
  std::raise(SIGQUIT);
  EXPECT_EQ(QuitSignals::Take(), SIGQUIT);
  EXPECT_EQ(QuitSignals::Take(), 0);
}

TEST_F(GameAppSavesTest, ItsFoldersAreThePlayersAloneAndAFailedSaveIsTold) {
  const fs::path privateFolder = folder.Path() / "fallback" / "freecell";
  const mode_t previous = ::umask(022);
  GameApp game(h.GetEngine(), Options(privateFolder));
  ::umask(previous);
  game.Start();
  for (const fs::path& created : {folder.Path() / "fallback", privateFolder}) {
    struct stat info {};
    ASSERT_EQ(::stat(created.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << created;
  }

  EXPECT_TRUE(game.Save());
  fs::rename(privateFolder, folder.Path() / "moved");
  std::ofstream(privateFolder) << "in the way";
  EXPECT_FALSE(game.Save());
}

}  // namespace
}  // namespace freecell::app
