#include "app/GameApp.h"

#include <gtest/gtest.h>

#include "board/views/CardView.h"
#include "core/CardGestures.h"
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

TEST(GameAppTest, DesktopKeysUndoHintAndDealAgain) {
  testing::TempFolder folder;
  AppWorld world(folder.Path());
  board::BoardGame& board = world.app->Board();
  world.h.Advance(2.5f);  // the first deal lands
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

}  // namespace
}  // namespace freecell::app
