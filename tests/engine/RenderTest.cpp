// Draws through the headless harness (offscreen video, software renderer)
// and checks pixels: that layout units land where they should on screen,
// and that opacity, clipping, slicing, filling and text draw.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/platform/Headless.h"
#include "engine/scene/ClipMask.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/TextView.h"

namespace freecell::engine {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// Layout units have y up from the centre and pixels have y down from the top-left, so a point (x,
// y) lands on pixel (270 + x / 2, 480 - y / 2). For example, (300, -600) is pixel (420, 780).
class RenderTest : public ::testing::Test {
 protected:
  // 540 x 960 pixels: the 1080 x 1920 canvas at half scale.
  HeadlessHarness h_;
  // Initialized from h_, so it has to stay declared after it.
  Node* canvas_ = h_.Canvas();

  // An ImageView without a sprite draws a plain rectangle in its colour. The node's default pivot
  // is its centre, which is why the position is given as one.
  Node* Box(Node* parent, Vec2 center, Vec2 size, Color color) {
    Node* node = parent->CreateChild("Box");
    node->SetPosition(center);
    node->SetSize(size);
    node->Add<ImageView>(nullptr, color);
    return node;
  }
  // Compares red, green and blue within the tolerance and leaves alpha out.
  static bool Near(Color a, Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }
};

TEST_F(RenderTest, LayoutUnitsLandOnTheExpectedPixels) {
  Box(canvas_, {0, 0}, {200, 200}, kRed);         // centre: pixels 220..320, 430..530
  Box(canvas_, {-440, 860}, {200, 200}, kBlue);   // top-left corner: pixels 0..100
  const Image frame = h_.Capture();
  ASSERT_EQ(frame.Width(), 540);
  ASSERT_EQ(frame.Height(), 960);
  EXPECT_TRUE(Near(frame.At(270, 480), kRed));
  EXPECT_TRUE(Near(frame.At(222, 432), kRed));
  // Pixel 217 is just left of the edge at 220 while 222 above is just inside, so a shift or a
  // scale error of a few pixels fails the test.
  EXPECT_FALSE(Near(frame.At(217, 480), kRed));
  EXPECT_TRUE(Near(frame.At(50, 50), kBlue));
  EXPECT_TRUE(Near(frame.At(98, 98), kBlue));
  EXPECT_FALSE(Near(frame.At(103, 50), kBlue));
}

TEST_F(RenderTest, OpacityGroupFadesItsSubtreeAndInactiveNodesDoNotDraw) {
  Box(canvas_, {0, 0}, {1080, 1920}, Color::White());
  Node* group = canvas_->CreateChild("Group");
  group->Add<OpacityGroup>(0.5f);
  Box(group, {0, 0}, {200, 200}, Color::Black());
  Box(canvas_, {300, 0}, {100, 100}, kRed)->SetActive(false);
  const Image frame = h_.Capture();
  // Black at half opacity over white leaves about 255 * 0.5 = 128.
  EXPECT_NEAR(frame.At(270, 480).r, 128, 3);
  // This pixel is the centre of the inactive red box, 270 + 300 / 2 = 420, so only the white
  // behind it may show.
  EXPECT_TRUE(Near(frame.At(420, 480), Color::White()));
}

TEST_F(RenderTest, ClipMaskCutsChildren) {
  Node* mask = canvas_->CreateChild("Mask");
  mask->SetSize({200, 200});
  mask->Add<ClipMask>();
  Box(mask, {0, 0}, {800, 100}, kRed);
  const Image frame = h_.Capture();
  EXPECT_TRUE(Near(frame.At(300, 480), kRed));
  // The child reaches from pixel 70 to 470 but the mask ends at 320, so 340 would be red without
  // clipping.
  EXPECT_FALSE(Near(frame.At(340, 480), kRed));
}

TEST_F(RenderTest, SlicedPictureKeepsItsCornersAndFilledPictureShowsAFraction) {
  // 30 x 30: a blue 10-pixel border around a red middle.
  Image picture(30, 30, kBlue);
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) picture.Set(x, y, kRed);
  auto sprite = Sprite::FromImage(picture, "panel", Borders{10, 10, 10, 10});
  Node* panel = canvas_->CreateChild("Panel");
  panel->SetSize({400, 200});  // 200 x 100 pixels
  auto& image = panel->Add<ImageView>(sprite);
  image.SetType(ImageView::Type::Sliced);
  Image frame = h_.Capture();
  EXPECT_TRUE(Near(frame.At(172, 432), kBlue, 40));   // the 5-pixel corner stays thin
  // The panel covers pixels 170..370. Stretched as a whole, its blue border would reach to about
  // 237 and this pixel would be blue; sliced, the middle starts at 175.
  EXPECT_TRUE(Near(frame.At(190, 460), kRed, 40));    // the middle stretches
  EXPECT_TRUE(Near(frame.At(360, 500), kRed, 40));

  image.SetType(ImageView::Type::Filled);
  // A quarter of 200 pixels fills 170..220 from the left, so 190 is covered and 300 is not.
  image.SetFillAmount(0.25f);
  frame = h_.Capture();
  EXPECT_FALSE(Near(frame.At(190, 480), Color{16, 80, 48, 255}));  // inside the first quarter
  EXPECT_TRUE(Near(frame.At(300, 480), Color{16, 80, 48, 255}));   // background beyond it
}

// The software renderer draws a scaled picture through a scratch copy the
// first frame, keeps a copy (the tint baked in) from the second, modulates
// the kept copy while it fades and copies an opaque picture unblended: every
// way must give the same pixels, turned or not.
TEST_F(RenderTest, ScaledTintedFadedAndTurnedPicturesLookTheSameEveryFrame) {
  Image opaque(40, 40, Color::White());
  Image ring(40, 40, Color::Clear());
  for (int y = 0; y < 40; ++y)
    for (int x = 10; x < 30; ++x) ring.Set(x, y, Color{255, 255, 255, 200});
  Node* back = canvas_->CreateChild("Back");
  back->SetSize({1080, 1920});
  back->Add<ImageView>(Sprite::FromImage(opaque, "opaque"), Color{40, 80, 120, 255});
  Node* band = canvas_->CreateChild("Band");
  band->SetSize({400, 400});  // 200 x 200 pixels from 40 x 40: scaled
  auto& image = band->Add<ImageView>(Sprite::FromImage(ring, "band"), Color{255, 200, 100, 150});
  // Behind the band's middle: the background; through it: the tinted band over it.
  const Color behind{40, 80, 120, 255};
  const float a = 200.0f / 255.0f * 150.0f / 255.0f;
  const auto over = [&](float r, float g, float b, float alpha) {
    return Color{static_cast<std::uint8_t>(std::lround(r * alpha + behind.r * (1 - alpha))),
                 static_cast<std::uint8_t>(std::lround(g * alpha + behind.g * (1 - alpha))),
                 static_cast<std::uint8_t>(std::lround(b * alpha + behind.b * (1 - alpha))), 255};
  };
  const Color expected = over(255, 200, 100, a);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    const Image shot = h_.Capture();
    EXPECT_TRUE(Near(shot.At(10, 10), behind));
    EXPECT_TRUE(Near(shot.At(270, 480), expected, 4));
    EXPECT_TRUE(Near(shot.At(190, 480), behind));  // left of the band: clear
  }
  // A fade: a new alpha each frame over the kept copy.
  for (const std::uint8_t alpha : {120, 90, 60}) {
    SCOPED_TRACE(alpha);
    image.SetColor(Color{255, 200, 100, alpha});
    const Image shot = h_.Capture();
    EXPECT_TRUE(Near(shot.At(270, 480), over(255, 200, 100, 200.0f / 255.0f * alpha / 255.0f), 4));
  }
  // Turned a quarter: the band now runs across.
  band->SetRotation(90.0f);
  for (int frame = 0; frame < 2; ++frame) {
    const Image shot = h_.Capture();
    EXPECT_TRUE(Near(shot.At(270, 480), over(255, 200, 100, 200.0f / 255.0f * 60 / 255.0f), 4));
    EXPECT_TRUE(Near(shot.At(270, 400), behind));  // above the band: clear
  }
}

TEST_F(RenderTest, TextDrawsInsideItsRectangle) {
  Box(canvas_, {0, 0}, {1080, 1920}, Color::White());
  Node* label = canvas_->CreateChild("Label");
  label->SetSize({600, 120});
  label->Add<TextView>("<color=#FF0000>1,234</color> moves", 80.0f, Color::Black());
  const Image frame = h_.Capture();
  int red = 0, dark = 0;
  // The loops scan exactly the label's rectangle: 600 x 120 units are 300 x 60 pixels around the
  // centre. The red count proves that the colour tag was applied, the dark count that the text
  // after the closing tag returned to black.
  for (int y = 450; y < 510; ++y) {
    for (int x = 120; x < 420; ++x) {
      const Color c = frame.At(x, y);
      if (c.r > 200 && c.g < 80) ++red;
      if (c.r < 60 && c.g < 60 && c.b < 60) ++dark;
    }
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(dark, 50);
  EXPECT_EQ(frame.At(270, 400), Color::White());  // nothing above the label
}

// Has to be a Component to sit on a node and a PointerHandler to receive its clicks.
class Counter : public Component, public PointerHandler {
 public:
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
  int clicks = 0;
};

TEST_F(RenderTest, HarnessTapsAtLayoutPositionsAndSavesScreenshots) {
  Node* button = Box(canvas_, {300, -600}, {200, 100}, kBlue);
  button->SetTouchable(true);
  auto& counter = button->Add<Counter>();
  h_.Tap(Vec2{300, -600});
  h_.Tap(Vec2{0, 0});
  h_.Tap(button);
  // The tap at the canvas centre misses the button, which spans x from 200 to 400, so only the
  // first and the last one count.
  EXPECT_EQ(counter.clicks, 2);

  const auto path = std::filesystem::temp_directory_path() / "freecell_render_test.png";
  ASSERT_TRUE(h_.SaveScreenshot(path.string()));
  const auto saved = LoadPng(path.string());
  ASSERT_TRUE(saved.has_value());
  // Reads the button's centre back from the file, which also shows that the picture was saved with
  // the right side up.
  EXPECT_TRUE(Near(saved->At(420, 780), kBlue));
  std::filesystem::remove(path);
}

TEST_F(RenderTest, ResizingToLandscapeSwitchesTheReference) {
  h_.Resize(960, 540);
  // At 960 x 540 the canvas takes the 1920 x 1080 reference, so the scale stays one half.
  EXPECT_NEAR(canvas_->Size().x, 1920.0f, 0.5f);
  EXPECT_NEAR(canvas_->Size().y, 1080.0f, 0.5f);
  const Image frame = h_.Capture();
  EXPECT_EQ(frame.Width(), 960);
}

}  // namespace
}  // namespace freecell::engine
