// The frames the game presents draw the settled board from a layer and only
// what moves over it; they must be the very pictures a full redraw makes,
// pixel for pixel: while the deal flies in, and while a card is dragged.
#include <gtest/gtest.h>

#include "MovableCard.h"
#include "app/GameApp.h"
#include "board/views/CardView.h"
#include "core/GameController.h"
#include "engine/platform/Display.h"
#include "engine/platform/Headless.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace freecell::app {
namespace {

struct LayeredBoard {
  explicit LayeredBoard(int width, int height) : h(Options(width, height)) {
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = folder.Path();
    options.RandomSeed = 5;
    app = std::make_unique<GameApp>(h.GetEngine(), options);
    app->Start();
  }
  static engine::HeadlessHarness::Options Options(int width, int height) {
    engine::HeadlessHarness::Options o;
    o.width = width;
    o.height = height;
    o.drawEveryFrame = true;
    o.skipIdleFrames = true;
    return o;
  }
  // Pixels that differ between the frame just presented and a full redraw.
  long DifferingPixels() {
    const engine::Image presented = h.GetEngine().GetDisplay()->ReadPixels();
    // Drawn again in full from the scene as it stands (Capture would lay it out once more first).
    engine::Display& display = *h.GetEngine().GetDisplay();
    display.Render(h.GetEngine().GetScene());
    const engine::Image full = display.ReadPixels();
    if (presented.Width() != full.Width() || presented.Height() != full.Height()) return -1;
    long differ = 0;
    for (int y = 0; y < full.Height(); ++y) {
      for (int x = 0; x < full.Width(); ++x) {
        const Color a = presented.At(x, y), b = full.At(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) ++differ;
      }
    }
    return differ;
  }
  board::CardView* MovableCard() { return freecell::app::MovableCard(*app); }

  testing::TempFolder folder;
  engine::HeadlessHarness h;
  std::unique_ptr<GameApp> app;
};

class SettledLayerTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SettledLayerTest, PresentedFramesAreTheFullRedrawPixelForPixel) {
  LayeredBoard w(GetParam().first, GetParam().second);
  engine::Display& display = *w.h.GetEngine().GetDisplay();
  w.h.Frames(2);
  w.h.PressKey(engine::Key::Back);  // the rules over a new player's first deal
  for (int i = 0; i < 4; ++i) {
    w.h.Frames(7);  // the deal flies in
    EXPECT_EQ(w.DifferingPixels(), 0) << "dealing, check " << i;
  }
  w.h.Advance(3.0f);

  board::CardView* card = w.MovableCard();
  ASSERT_NE(card, nullptr);
  w.h.Press(&card->GetNode());
  const Vec2 from = w.h.GetEngine().GetInput().PointerPixel();
  std::size_t fromLayer = 0;
  for (int i = 1; i <= 12; ++i) {
    w.h.GetEngine().GetInput().PushPointerMove(from + Vec2{9.0f * i, 14.0f * i});
    w.h.Frame();
    fromLayer = std::max(fromLayer, display.CallsFromLayerLastFrame());
    if (i % 3 == 0) {
      EXPECT_EQ(w.DifferingPixels(), 0) << "dragging, move " << i;
    }
  }
  EXPECT_GT(fromLayer, 20u) << "the still board under the drag came from the layer";
  w.h.Release();
  for (int i = 0; i < 120 && w.h.GetEngine().Tweens().ActiveCount() > 0; ++i) w.h.Frame();
  ASSERT_EQ(w.h.GetEngine().Tweens().ActiveCount(), 0u) << "the card flew back";
  display.ForgetLastPicture();
  w.h.Loop().RequestFrame();
  w.h.Frame();
  EXPECT_GT(display.CallsFromLayerLastFrame(), 20u) << "the settled board is drawn from the layer";
  EXPECT_EQ(w.DifferingPixels(), 0) << "landed";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SettledLayerTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{540, 960}, std::pair{960, 540}));

}  // namespace
}  // namespace freecell::app
