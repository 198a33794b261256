#include "board/layout/BoardGeometry.h"

#include <gtest/gtest.h>

#include "board/layout/CardSpacing.h"
#include "config/SettingConfigManager.h"

namespace freecell::board {
namespace {

struct Shape {
  const char* name;
  int width, height;
};

// Phone and tablet shapes in both orientations.
const Shape kShapes[] = {
    {"9:16", 1080, 1920},  {"9:19.5", 1080, 2340}, {"3:4", 1536, 2048}, {"2:3", 1280, 1920},
    {"16:9", 1920, 1080},  {"19.5:9", 2340, 1080}, {"4:3", 2048, 1536}, {"3:2", 1920, 1280},
};

using Tuning = SettingConfigManager;

Vec2 CardFor(const Tuning& t, const Shape& s) {
  return t.GetSizeCard(OrientationOf(s.width, s.height) == BoardOrientation::Portrait, ScreenAspect(s.width, s.height));
}

TEST(CanvasSizeTest, ExpandsAlongTheLongerSideOnly) {
  EXPECT_EQ(CanvasSize(1080, 1920), (Vec2{1080, 1920}));
  EXPECT_EQ(CanvasSize(540, 960), (Vec2{1080, 1920}));
  EXPECT_EQ(CanvasSize(1080, 2340), (Vec2{1080, 2340}));   // tall phone: extra height
  EXPECT_EQ(CanvasSize(1536, 2048), (Vec2{1440, 1920}));   // tablet: extra width
  EXPECT_EQ(CanvasSize(1920, 1080), (Vec2{1920, 1080}));
  EXPECT_EQ(CanvasSize(2048, 1536), (Vec2{1920, 1440}));
  EXPECT_FLOAT_EQ(ScreenAspect(1080, 1440), 4.0f / 3.0f);
  EXPECT_TRUE(IsSquarishAspect(ScreenAspect(1440, 1080)));
  EXPECT_TRUE(IsSquarishAspect(ScreenAspect(1920, 1280)));
  EXPECT_FALSE(IsSquarishAspect(ScreenAspect(1920, 1080)));
}

// Every part of the board lies on the canvas, nothing overlaps, and a full
// column of 19 cards (seven dealt plus a run of twelve) ends above the bottom
// bar at the widest spacing the rules can give it.
class GeometryTest : public ::testing::TestWithParam<Shape> {};

TEST_P(GeometryTest, EverythingFitsAndNothingOverlaps) {
  const Shape s = GetParam();
  const Tuning t;
  const BoardStyle style;
  const float aspect = ScreenAspect(s.width, s.height);
  const Vec2 canvas = CanvasSize(s.width, s.height);
  const BoardGeometry g = ComputeBoardGeometry(canvas, CardFor(t, s), aspect, style);
  const Rect screen{0, 0, canvas.x, canvas.y};

  std::vector<Rect> places;
  for (const Rect& r : g.foundationGroup) places.push_back(r);
  for (const Rect& r : g.emptySlotGroup) places.push_back(r);
  for (const Rect& c : g.columns) places.push_back({c.x, c.y, c.width, g.card.y});
  for (const Rect& r : places) {
    EXPECT_TRUE(g.playArea.Contains(r)) << s.name;
    EXPECT_TRUE(screen.Contains(r)) << s.name;
  }
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = i + 1; j < places.size(); ++j)
      EXPECT_FALSE(places[i].Overlaps(places[j])) << s.name << " places " << i << " and " << j;
  // Side columns stay beside the columns in landscape.
  for (const Rect& c : g.columns) {
    EXPECT_FALSE(c.Overlaps(g.foundationGroup[0])) << s.name;
    EXPECT_FALSE(c.Overlaps(g.emptySlotGroup[0])) << s.name;
  }

  constexpr int kLongest = 19;
  SpacingInput in;
  in.orientation = g.orientation;
  in.squarish = IsSquarishAspect(aspect);
  in.landscapeBase4x3 = t.PaddingTopCardCanMoveNormalLandscape4x3;
  in.openCount = kLongest;
  in.boardHeight = g.playArea.height;
  in.maxCardAutoScale = t.MaxCardAutoScale_2x1;
  in.category = SpacingCategory::CanMove;  // the widest category
  const int p = CardSpacing(in, PortraitSpacingOf(t), LandscapeSpacingOf(t));
  const float bottom = g.columns[0].y + (kLongest - 1) * p + g.card.y;
  EXPECT_LE(bottom, g.bottomBar.y) << s.name << " spacing " << p;
  EXPECT_GE(p, 30) << s.name << ": cards too close to read";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GeometryTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == ':' || c == '.') c = '_';
                           return n;
                         });

TEST(GeometryTest, PortraitCellsShareTheColumnGrid) {
  const Tuning t;
  const BoardGeometry g =
      ComputeBoardGeometry(CanvasSize(1080, 1920), t.CardSizePotrait, 16.f / 9.f, BoardStyle{});
  for (int i = 0; i < kCellCount; ++i) {
    EXPECT_EQ(g.foundationGroup[i].x, g.columns[i].x);
    EXPECT_EQ(g.emptySlotGroup[i].x, g.columns[kCellCount + i].x);
  }
  EXPECT_LT(g.foundationGroup[0].MaxY(), g.columns[0].y);
}

}  // namespace
}  // namespace freecell::board
