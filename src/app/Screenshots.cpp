#include "app/Screenshots.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "app/GameApp.h"
#include "app/MenuScenes.h"
#include "app/PopupScenes.h"
#include "app/SortedDeck.h"
#include "base/Log.h"
#include "board/views/CardView.h"
#include "core/GameController.h"
#include "engine/platform/Headless.h"
#include "engine/scene/Node.h"
#include "persistence/PreferencesStore.h"

namespace freecell::app {

namespace {

struct Shape {
  const char* name;
  int width, height;
};
// Phone and tablet shapes, portrait and landscape, at half their pixel size.
constexpr Shape kShapes[] = {
    {"9x16", 540, 960},   {"9x19.5", 540, 1170}, {"3x4", 768, 1024},  {"2x3", 640, 960},
    {"16x9", 960, 540},   {"19.5x9", 1170, 540}, {"4x3", 1024, 768},  {"3x2", 960, 640},
};
constexpr float kDragSeconds = 0.3f;
constexpr std::uint32_t kHintSeed = 8;  // a first deal with a move to suggest
constexpr float kHintSeconds = 0.5f;
constexpr float kAutoCompleteSeconds = 1.2f;
constexpr int kTurnTaps = 4;
constexpr float kTapSeconds = 0.6f;
constexpr float kWinSeconds = 15.0f;  // every card home, the board faded, sparks rising

// The first card that can be lifted and its column's last card position.
board::CardView* MovableCard(board::BoardGame& board) {
  for (board::CardView* card : board.Pool().ListCardViewUsing()) {
    const CardData* data = board.Controller().Board().DeckData.FindCard(card->Id);
    if (data && data->Location == CardLocation::InPile && board.Controller().IsCanDragCard(card->Id) &&
        card->StackedCard() == nullptr)
      return card;
  }
  return nullptr;
}

}  // namespace

bool RenderScreenshot(const ShotRequest& request, const std::filesystem::path& dataFolder) {
  engine::HeadlessHarness::Options options;
  options.width = request.Width;
  options.height = request.Height;
  engine::HeadlessHarness h(options);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("freecell-shot-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // A player who has seen how to play: no rules popup over the first deal.
  std::filesystem::create_directories(folder);
  PreferencesStore(folder).SetInt(GameController::kTutorialKey, 1);
  GameAppOptions appOptions;
  appOptions.DataFolder = dataFolder;
  appOptions.PrivateFolder = folder;
  appOptions.RandomSeed = request.Seed;
  bool ok = false;
  {
    GameApp game(h.GetEngine(), appOptions);
    game.Start();
    if (request.Scene == "freecells-left") game.Board().Controller().RequestChangeFreeCellLocation(FreeCellLocation::LEFT);
    if (request.Scene == "autocomplete" || request.Scene == "win") {
      h.Advance(request.Seconds);
      game.Board().Controller().LoadGamePlayWithDeck(SortedDeck());
    }
    h.Advance(request.Seconds);
    if (IsPopupScene(request.Scene)) {
      PlayPopupScene(request.Scene, h, game);
    } else if (IsMenuScene(request.Scene)) {
      PlayMenuScene(request.Scene, h, game);
    } else if (request.Scene == "drag") {
      if (board::CardView* card = MovableCard(game.Board())) {
        h.Press(card->Face());
        const Vec2 from = h.NodePixel(card->Face());
        const Vec2 to = from + Vec2{0, -static_cast<float>(request.Height) / 5};
        h.GetEngine().GetInput().PushPointerMove(to);
        h.Advance(kDragSeconds);
      }
    } else if (request.Scene == "hint") {
      game.Board().Screen().ClickHintGame();
      h.Advance(kHintSeconds);
    } else if (request.Scene == "autocomplete") {
      game.Board().Controller().ShowAutoCompleteAnim();
      h.Advance(kAutoCompleteSeconds);
    } else if (request.Scene == "turn") {
      // A few moves by tap, then the screen turns under them.
      for (int i = 0; i < kTurnTaps; ++i) {
        if (board::CardView* card = MovableCard(game.Board())) {
          h.Press(card->Face());
          h.Release();
          h.Advance(kTapSeconds);
        }
      }
      h.Resize(request.Height, request.Width);
      game.Board().Orientations().SetCurrentOrientation(request.Width > request.Height
                                                            ? board::OrientationDetectManager::kScreenPortrait
                                                            : board::OrientationDetectManager::kScreenLandscape);
      game.Board().Controller().NotifyOnOrientationChange(request.Width > request.Height ? Orientation::POTRAIT
                                                                                         : Orientation::LANDSCAPE);
      h.Advance(kTapSeconds);
    } else if (request.Scene == "win") {
      game.Board().Controller().ShowAutoCompleteAnim();
      h.Advance(kWinSeconds);
    }
    ok = h.SaveScreenshot(request.Path);
  }
  std::filesystem::remove_all(folder);
  if (!ok) Log::Error("Could not write " + request.Path);
  return ok;
}

bool RenderAllScreenshots(const std::filesystem::path& folder, const std::filesystem::path& dataFolder) {
  std::filesystem::create_directories(folder);
  bool ok = true;
  for (const Shape& shape : kShapes) {
    for (const char* scene : {"board", "drag", "hint", "autocomplete", "win"}) {
      ShotRequest r;
      r.Width = shape.width;
      r.Height = shape.height;
      r.Scene = scene;
      if (std::string(scene) == "hint") r.Seed = kHintSeed;
      r.Path = (folder / (std::string(shape.name) + "-" + scene + ".png")).string();
      ok = RenderScreenshot(r, dataFolder) && ok;
    }
  }
  ShotRequest turn;
  turn.Width = kShapes[0].width;
  turn.Height = kShapes[0].height;
  turn.Scene = "turn";
  turn.Path = (folder / "9x16-turned-to-landscape.png").string();
  ok = RenderScreenshot(turn, dataFolder) && ok;
  // The win's popups in both orientations.
  for (const Shape& shape : {kShapes[0], kShapes[4]}) {
    for (const char* scene : {"result", "banner", "rankup"}) {
      ShotRequest r;
      r.Width = shape.width;
      r.Height = shape.height;
      r.Scene = scene;
      r.Path = (folder / (std::string(shape.name) + "-" + scene + ".png")).string();
      ok = RenderScreenshot(r, dataFolder) && ok;
    }
  }
  // The menus and small popups on the phone and tablet shapes, both ways up.
  int menuCount = 0;
  const char* const* menus = MenuScenes(menuCount);
  for (const Shape& shape : {kShapes[0], kShapes[1], kShapes[2], kShapes[4], kShapes[5], kShapes[6]}) {
    for (int i = 0; i < menuCount; ++i) {
      ShotRequest r;
      r.Width = shape.width;
      r.Height = shape.height;
      r.Scene = menus[i];
      r.Path = (folder / (std::string(shape.name) + "-" + menus[i] + ".png")).string();
      ok = RenderScreenshot(r, dataFolder) && ok;
    }
  }
  ShotRequest left;
  left.Width = kShapes[0].width;
  left.Height = kShapes[0].height;
  left.Scene = "freecells-left";
  left.Path = (folder / "9x16-freecells-left.png").string();
  ok = RenderScreenshot(left, dataFolder) && ok;
  return ok;
}

}  // namespace freecell::app
