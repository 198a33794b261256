#include "app/GameApp.h"

#include <gtest/gtest.h>

#include "core/GameController.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Headless.h"
#include "model/GameModel.h"
#include "persistence/PreferencesStore.h"
#include "popups/exit/PopupExitGame.h"
#include "popups/framework/PopupManager.h"
#include "popups/setting/PopupSetting.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "ui/ChoiceButton.h"
#include "ui/Toggle.h"

namespace freecell::app {
namespace {

// The game on the headless engine, started on a fresh private folder.
struct AppWorld {
  explicit AppWorld(const std::filesystem::path& privateFolder) : h(Options()) {
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = privateFolder;
    options.RandomSeed = 3;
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

constexpr float kShown = popups::PopupBase::kShowFadeSeconds + 0.1f;
constexpr float kDealt = 2.0f;  // the first deal has landed and the board takes taps

// A new player's first deal shows how to play; the back key puts it away.
void PutTheRulesAway(AppWorld& world) {
  ASSERT_EQ(world.app->Popups().TotalPopupOnStack(), 1) << "the rules over the first deal";
  world.h.PressKey(engine::Key::Back);
  world.h.Advance(kDealt);
  ASSERT_EQ(world.app->Popups().TotalPopupOnStack(), 0);
}

// The settings changed on the page reach the next run with the profile, and
// a saved "sound off" mutes the game from its first frame.
TEST(GameAppTest, SettingsChangedOnThePageAreThereOnTheNextRun) {
  testing::TempFolder folder;
  {
    AppWorld world(folder.Path());
    PutTheRulesAway(world);
    world.h.Tap(&world.app->Board().Screen().RectGameplay().Bottom.BtnSetting()->GetNode());
    world.h.Advance(kShown);
    auto* settings = dynamic_cast<popups::PopupSetting*>(world.app->Popups().GetPopupOnTopStack());
    ASSERT_NE(settings, nullptr);
    world.h.Tap(&settings->Potrait().List.Toggles[0]->GetNode());  // sound effects off
    world.h.Tap(&settings->Potrait().List.FreeCells[0]->GetNode());
    world.h.Tap(&settings->Potrait().Back->GetNode());
    world.app->Save();
  }
  AppWorld again(folder.Path());
  const SettingData& s = again.app->Model().GetSettingData();
  EXPECT_FALSE(s.IsSoundEffOn);
  EXPECT_EQ(s.FreecellLocation, FreeCellLocation::LEFT);
  EXPECT_TRUE(again.h.GetEngine().GetAudio().Effects().Muted());
  EXPECT_EQ(again.app->Board().Screen().CurrentFreeCellLocation(), FreeCellLocation::LEFT);
}

// The back key on the board asks to leave; EXIT saves and ends the run.
TEST(GameAppTest, ExitSavesAndEndsTheRun) {
  testing::TempFolder folder;
  AppWorld world(folder.Path());
  PutTheRulesAway(world);
  world.app->Board().Controller().RequestChangeAutoHint();  // a change only a save keeps
  world.h.PressKey(engine::Key::Back);
  world.h.Advance(kShown);
  auto* exit = dynamic_cast<popups::PopupExitGame*>(world.app->Popups().GetPopupOnTopStack());
  ASSERT_NE(exit, nullptr);
  EXPECT_FALSE(world.h.GetEngine().QuitRequested());
  world.h.Tap(&exit->Potrait().Yes->GetNode());
  EXPECT_TRUE(world.h.GetEngine().QuitRequested());
  AppWorld next(folder.Path());
  EXPECT_FALSE(next.app->Model().GetSettingData().IsAutoHintOn) << "saved on the way out";
}

}  // namespace
}  // namespace freecell::app
