#include "app/GameApp.h"

#include <gtest/gtest.h>

#include "core/GameController.h"
#include "engine/platform/Headless.h"
#include "model/GameModel.h"
#include "persistence/PreferencesStore.h"
#include "support/TempFolder.h"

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

}  // namespace
}  // namespace freecell::app
