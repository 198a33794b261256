#include "board/layout/BoardGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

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

BoardGeometry GeometryFor(const Shape& s, const BoardStyle& style = {}) {
  const Vec2 canvas = CanvasSize(s.width, s.height);
  const BoardOrientation o = OrientationOf(s.width, s.height);
  return ComputeBoardGeometry(canvas, FitCardSize(canvas, o, style), ScreenAspect(s.width, s.height), style, o);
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
  const BoardGeometry g = GeometryFor(s, style);
  const Rect screen{0, 0, g.canvas.x, g.canvas.y};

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

  // The longest column at the widest spacing its cards can get still ends above the bottom bar,
  // and its cards are no closer than the corner rank needs.
  SpacingInput in;
  in.category = SpacingCategory::CanMove;
  in.cardHeight = g.card.y;
  in.columnRoom = g.columnRoom;
  in.count = kLongestColumn;
  const SpacingShares shares = g.orientation == BoardOrientation::Portrait ? PortraitSpacingOf(t) : LandscapeSpacingOf(t);
  const int p = CardSpacing(in, shares, style.SpacingFloorShare);
  const float bottom = g.columns[0].y + (kLongestColumn - 1) * p + g.card.y;
  EXPECT_LE(bottom, g.bottomBar.y) << s.name << " spacing " << p;
  EXPECT_GE(p, static_cast<int>(style.SpacingFloorShare * g.card.y)) << s.name << ": cards too close to read";
}

// The cards are as large as the screen allows: a little larger and the
// columns would run out of width, or (landscape) the side columns or the
// longest column out of height.
TEST_P(GeometryTest, CardsUseTheScreen) {
  const Shape s = GetParam();
  const BoardStyle style;
  const BoardGeometry g = GeometryFor(s, style);
  const float used = g.columns[kColumnCount - 1].MaxX() - g.columns[0].x;
  if (g.orientation == BoardOrientation::Portrait) {
    EXPECT_GE(used + 2 * style.ColumnGapMin, g.canvas.x * 0.97f) << s.name << ": the columns fill the width";
    return;
  }
  const float sides = g.foundationGroup[kCellCount - 1].MaxY() - g.foundationGroup[0].y;
  const float byHeight = sides / (g.playArea.height - 2 * style.ColumnTopGapLandscape);
  const float group = g.emptySlotGroup[0].MaxX() - g.foundationGroup[0].x;
  const float byWidth = group / (g.canvas.x - 2 * style.SideMarginLandscape);
  EXPECT_GE(std::max(byHeight, byWidth), 0.97f) << s.name << ": the height or the width is used up";
  // Larger than the cards the tuning table was designed with.
  EXPECT_GE(g.card.y, Tuning{}.CardSizeLandscape.y) << s.name;
}

// In landscape the side columns stand right beside the columns, and the
// whole group sits in the middle of the screen.
TEST_P(GeometryTest, LandscapeSideColumnsStandBesideTheColumns) {
  const Shape s = GetParam();
  const BoardStyle style;
  const BoardGeometry g = GeometryFor(s, style);
  if (g.orientation != BoardOrientation::Landscape) return;
  EXPECT_FLOAT_EQ(g.columns[0].x - g.foundationGroup[0].MaxX(), style.SideMarginLandscape) << s.name;
  EXPECT_FLOAT_EQ(g.emptySlotGroup[0].x - g.columns[kColumnCount - 1].MaxX(), style.SideMarginLandscape) << s.name;
  EXPECT_NEAR(g.foundationGroup[0].x, g.canvas.x - g.emptySlotGroup[0].MaxX(), 0.5f) << s.name << ": centred";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GeometryTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == ':' || c == '.') c = '_';
                           return n;
                         });

TEST(GeometryTest, PortraitCellsShareTheColumnGrid) {
  const BoardGeometry g = GeometryFor({"9:16", 1080, 1920});
  for (int i = 0; i < kCellCount; ++i) {
    EXPECT_EQ(g.foundationGroup[i].x, g.columns[i].x);
    EXPECT_EQ(g.emptySlotGroup[i].x, g.columns[kCellCount + i].x);
  }
  EXPECT_LT(g.foundationGroup[0].MaxY(), g.columns[0].y);
}

}  // namespace
}  // namespace freecell::board
