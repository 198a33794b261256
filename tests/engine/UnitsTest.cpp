/*
 * Checks the conversions between screen pixels, canvas layout units and world units, first as
 * plain arithmetic on screen sizes and then on a canvas in a live scene. The world is 10 units
 * tall whatever the screen, while the canvas takes its size in layout units from a reference
 * rectangle and the screen's shape. A node anchored to a corner ties the three together, and
 * resizing the screen shows that they stay in step.
 */
#include "engine/scene/Units.h"

#include "LoopFixture.h"
#include "engine/scene/Scene.h"

namespace freecell::engine {
namespace {

struct ScreenCase {
  int width, height;
  Vec2 canvas;  // layout units the canvas spans
};

class CanvasFitTest : public ::testing::TestWithParam<ScreenCase> {};

// "Expand": the reference rectangle always fits; the rest is extra room.
TEST_P(CanvasFitTest, ReferenceFitsEntirely) {
  const ScreenCase& c = GetParam();
  const ScreenMetrics screen(c.width, c.height);
  const Vec2 size = CanvasScaler::Expand().CanvasSize(screen);
  EXPECT_NEAR(size.x, c.canvas.x, 0.5f);
  EXPECT_NEAR(size.y, c.canvas.y, 0.5f);
  const Vec2 ref = CanvasScaler::Expand().Reference(screen);
  // The small allowance absorbs float rounding where the canvas matches the reference exactly on
  // one axis.
  EXPECT_GE(size.x + 0.01f, ref.x);
  EXPECT_GE(size.y + 0.01f, ref.y);
}

// Expand divides by the smaller ratio of screen to reference. For 1536x2048 these are 1536 / 1080
// = 1.42 and 2048 / 1920 = 1.067, so the width becomes 1536 / 1.067 = 1440 and the height stays
// 1920. In landscape the reference is turned to 1920x1080.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasFitTest,
                         ::testing::Values(ScreenCase{1080, 1920, {1080, 1920}},  // 9:16
                                           ScreenCase{540, 960, {1080, 1920}},
                                           ScreenCase{1080, 2340, {1080, 2340}},  // 9:19.5, taller
                                           ScreenCase{1536, 2048, {1440, 1920}},  // 3:4, wider
                                           ScreenCase{1000, 1500, {1280, 1920}},  // 2:3
                                           ScreenCase{1920, 1080, {1920, 1080}},  // landscape
                                           ScreenCase{2340, 1080, {2340, 1080}},
                                           ScreenCase{2048, 1536, {1920, 1440}}));

TEST(CanvasScalerTest, BackgroundMatchesHeightInPortraitAndWidthInLandscape) {
  const CanvasScaler background = CanvasScaler::Background();
  EXPECT_FLOAT_EQ(background.CanvasSize(ScreenMetrics(1536, 2048)).y, 1920.0f);
  // Expand would widen this canvas to 2340 units; the background keeps 1920 across and lets its
  // height follow from the screen's shape.
  EXPECT_FLOAT_EQ(background.CanvasSize(ScreenMetrics(2340, 1080)).x, 1920.0f);
}

TEST(ScreenMetricsTest, WorldIsTenUnitsTallCentredAndYUp) {
  const ScreenMetrics screen(540, 960);
  // 960 pixels over 10 world units make 96 pixels per unit. The right edge lies 270 pixels from
  // the centre, so it is at 270 / 96 = 2.8125.
  EXPECT_FLOAT_EQ(screen.PixelsPerWorldUnit(), 96.0f);
  EXPECT_EQ(screen.PixelToWorld({270, 480}), (Vec2{0, 0}));
  EXPECT_EQ(screen.PixelToWorld({270, 0}), (Vec2{0, 5}));
  EXPECT_EQ(screen.PixelToWorld({540, 960}), (Vec2{2.8125f, -5}));
  const Vec2 back = screen.WorldToPixel(screen.PixelToWorld({12.5f, 700}));
  EXPECT_NEAR(back.x, 12.5f, 1e-3f);
  EXPECT_NEAR(back.y, 700.0f, 1e-3f);
}

class CanvasUnitsTest : public LoopTest {};

TEST_F(CanvasUnitsTest, LayoutUnitsMapToWorldAndPixels) {
  Scene& scene = loop_.GetScene();
  scene.SetScreenSize(540, 960);
  Node* canvas = scene.AddCanvas("Main");
  EXPECT_EQ(canvas->Size(), (Vec2{1080, 1920}));
  // The canvas spans the 10-unit-tall world: 1920 layout units = 10 world units.
  EXPECT_NEAR(canvas->WorldScale().y, 10.0f / 1920.0f, 1e-7f);

  Node* corner = canvas->CreateChild("TopLeft");
  // Anchor and pivot are both the top-left point, with y counted upwards, so an unmoved node has
  // its own corner on the canvas corner.
  corner->SetAnchor({0, 1});
  corner->SetPivot({0, 1});
  corner->SetSize({108, 192});
  const Vec2 topLeft = scene.Screen().WorldToPixel(corner->WorldPosition());
  EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
  EXPECT_NEAR(topLeft.y, 0.0f, 1e-3f);
  const Rect pixels = corner->WorldBounds();
  // The rectangle is in world units until this product turns it into pixels: 108 layout units at
  // 540 / 1080 pixels each are 54 pixels.
  EXPECT_NEAR(pixels.width * scene.Screen().PixelsPerWorldUnit(), 54.0f, 1e-3f);

  // A taller phone: the same node stays in the corner; the canvas grows.
  scene.SetScreenSize(540, 1170);
  // The width still gives half a pixel per unit, so 1170 pixels make 2340 units. No frame runs in
  // between, so the canvas has to be fitted again as soon as its size is read.
  EXPECT_NEAR(canvas->Size().y, 2340.0f, 0.5f);
  const Vec2 stillTopLeft = scene.Screen().WorldToPixel(corner->WorldPosition());
  EXPECT_NEAR(stillTopLeft.y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace freecell::engine
