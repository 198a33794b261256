/*
 * Checks the drawing code against shapes whose result follows from plain geometry. The area checks
 * flatten an outline, rasterize it into a coverage mask and compare the summed alpha with the area
 * worked out by hand. The canvas and resize tests draw into a small image and read single pixels
 * back, which shows errors of position that a total would hide.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "content/raster/Canvas.h"
#include "content/raster/Coverage.h"
#include "content/raster/Resample.h"

namespace freecell::content {
namespace {

// Alpha is the covered fraction of a pixel, so the sum is an area in pixels. The 0.0f start keeps
// accumulate adding in float; an int 0 would truncate every partial sum.
float Area(const Mask& m) { return std::accumulate(m.alpha.begin(), m.alpha.end(), 0.0f); }

struct AreaCase {
  const char* name;
  Path path;
  float expected;
};

TEST(CoverageTest, CoveredAreaMatchesTheShape) {
  // The rounded rectangle loses (4 - pi) * 25, about 21.5, at its four corners, leaving about
  // 778.5. The overlapping squares count their shared 50 once: 100 + 100 - 50.
  const AreaCase cases[] = {
      {"pixel-aligned rectangle", Path().AddRect(2, 3, 10, 5), 50.0f},
      {"rectangle on half pixels", Path().AddRect(2.5f, 3.5f, 10, 5), 50.0f},
      {"circle", Path().AddCircle(20, 20, 10), kPi * 100},
      {"rounded rectangle", Path().AddRoundedRect(0, 0, 40, 20, 5), 800 - (4 - kPi) * 25},
      {"triangle", Path().AddPolygon({{0, 0}, {30, 0}, {0, 30}}), 450.0f},
      {"ring: a hole cut by a reversed contour",
       Path().AddCircle(20, 20, 10).AddCircle(20, 20, 5, true), kPi * 75},
      {"union of overlapping squares drawn the same way round",
       Path().AddRect(0, 0, 10, 10).AddRect(5, 0, 10, 10), 150.0f},
  };
  for (const AreaCase& c : cases) {
    const Mask mask = Rasterize(c.path.Flatten(), 64, 64);
    EXPECT_NEAR(Area(mask), c.expected, c.expected * 0.01f) << c.name;
  }
}

TEST(CoverageTest, ShapesAreClippedToTheTarget) {
  const Mask mask = Rasterize(Path().AddRect(-5, -5, 10, 10).Flatten(), 20, 20);
  EXPECT_EQ(mask.x0, 0);
  EXPECT_EQ(mask.y0, 0);
  EXPECT_NEAR(Area(mask), 25.0f, 0.01f);
}

TEST(CoverageTest, EdgesAreAntiAliased) {
  // The rectangle spans x from 0.5 to 4.5, so pixels 0 and 4 are half covered and 1 to 3 are full.
  const Mask mask = Rasterize(Path().AddRect(0.5f, 0, 4, 4).Flatten(), 8, 8);
  EXPECT_NEAR(mask.At(0, 1), 0.5f, 1e-4f);
  EXPECT_NEAR(mask.At(2, 1), 1.0f, 1e-4f);
  EXPECT_NEAR(mask.At(4, 1), 0.5f, 1e-4f);
}

TEST(CoverageTest, BlurKeepsTheAmountOfInk) {
  Mask mask = Rasterize(Path().AddRect(20, 20, 10, 10).Flatten(), 64, 64, 20);
  Blur(mask, 4);
  EXPECT_NEAR(Area(mask), 100.0f, 1.0f);
  EXPECT_GT(mask.At(18, 25), 0.05f);  // ink spread past the edge
  EXPECT_LT(mask.At(25, 25), 0.99f);
}

TEST(PathTest, OrientedTurnsContoursToUnion) {
  // Two overlapping squares drawn in opposite directions cancel where they
  // overlap; oriented, they union.
  Path p;
  p.AddRect(0, 0, 10, 10).AddRect(5, 0, 10, 10, true);
  // The shared strip is 5 by 10. Cancelled, it leaves 50 on either side, 100 in all; oriented, it
  // counts once and gives 150.
  EXPECT_NEAR(Area(Rasterize(p.Flatten(), 32, 32)), 100.0f, 1.0f);
  EXPECT_NEAR(Area(Rasterize(p.Oriented().Flatten(), 32, 32)), 150.0f, 1.5f);
}

TEST(PathTest, StrokeCoversItsWidthAlongTheLine) {
  Path line;
  line.MoveTo({10, 10}).LineTo({50, 10});
  engine::Image image(64, 32);
  Canvas canvas(image);
  // A width of 4 centred on y = 10 reaches from 8 to 12, so rows 5 and 14 must stay clear.
  canvas.Stroke(line, Color{255, 0, 0, 255}, 4);
  EXPECT_EQ(image.At(30, 10).a, 255);
  EXPECT_EQ(image.At(30, 14).a, 0);
  EXPECT_EQ(image.At(30, 5).a, 0);
}

TEST(CanvasTest, ClipLimitsDrawing) {
  engine::Image image(20, 20);
  Canvas canvas(image);
  canvas.SetClip(Path().AddRect(0, 0, 10, 20));
  canvas.FillAll(Color{0, 0, 255, 255});
  canvas.ClearClip();
  EXPECT_EQ(image.At(5, 5).a, 255);
  EXPECT_EQ(image.At(15, 5).a, 0);
}

TEST(CanvasTest, GradientRunsBetweenItsStops) {
  engine::Image image(10, 100);
  Canvas canvas(image);
  canvas.FillAll(Paint::Vertical(0, 100, {0, 0, 0, 255}, {200, 200, 200, 255}));
  EXPECT_LT(image.At(5, 0).r, 5);
  EXPECT_NEAR(image.At(5, 50).r, 100, 3);
  EXPECT_GT(image.At(5, 99).r, 195);
}

TEST(ResampleTest, ResizeAveragesAndKeepsTransparentEdgesClean) {
  engine::Image src(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) src.Set(x, y, {255, 255, 255, 255});
  const engine::Image half = Resize(src, 2, 2);
  EXPECT_EQ(half.At(0, 0), (Color{255, 255, 255, 255}));
  EXPECT_EQ(half.At(1, 0).a, 0);
  const engine::Image one = Resize(src, 1, 1);
  // Half covered: half alpha, but the colour stays white (no dark fringe).
  EXPECT_NEAR(one.At(0, 0).a, 128, 1);
  // Only an average weighted by alpha keeps the clear pixels' colour out of the result.
  EXPECT_EQ(one.At(0, 0).r, 255);
}

}  // namespace
}  // namespace freecell::content
