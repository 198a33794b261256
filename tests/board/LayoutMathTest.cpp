/*
 * Checks the board's layout arithmetic without building a board: canvas size, placement of the
 * card places, spacing within a column, and the number helpers. The geometry test runs once per
 * screen shape and chains the functions together, from pixel size to canvas and aspect, then card
 * size and geometry, and last the spacing that decides whether a long column still fits. The
 * spacing table instead feeds chosen numbers straight into CardSpacing, so one rule can be seen at
 * a time. Sizes come from a default-constructed tuning object, which some tests overwrite in part.
 */
#include "board/LayoutMath.h"

#include <gtest/gtest.h>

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

// Takes the card size through the same orientation and aspect choice for each shape, so the
// geometry is tried with the card that belongs to that screen.
Vec2 CardFor(const Tuning& t, const Shape& s) {
  return t.GetSizeCard(OrientationOf(s.width, s.height) == BoardOrientation::Portrait, ScreenAspect(s.width, s.height));
}

// The braces fill SpacingValues by position, so the order here must match its fields and the
// landscape twin below: close, close scaled, blocked, blocked scaled, can-move. Swapping two
// floats would still compile. Can-move has no scaled value.
SpacingValues PortraitValues(const Tuning& t) {
  return {t.PaddingTopCardCloseNormal, t.PaddingTopCardCloseScaled, t.PaddingTopCardCantMoveNormal,
          t.PaddingTopCardCantMoveScaled, t.PaddingTopCardCanMoveNormal};
}
SpacingValues LandscapeValues(const Tuning& t) {
  return {t.PaddingTopCardCloseNormalLandscape, t.PaddingTopCardCloseScaledLandscape,
          t.PaddingTopCardCantMoveNormalLandscape, t.PaddingTopCardCantMoveScaledLandscape,
          t.PaddingTopCardCanMoveNormalLandscape};
}

TEST(CanvasSizeTest, ExpandsAlongTheLongerSideOnly) {
  EXPECT_EQ(CanvasSize(1080, 1920), (Vec2{1080, 1920}));
  EXPECT_EQ(CanvasSize(540, 960), (Vec2{1080, 1920}));
  EXPECT_EQ(CanvasSize(1080, 2340), (Vec2{1080, 2340}));   // tall phone: extra height
  // The smaller of the two ratios to 1080 by 1920 sets the scale: 1536 / 1080 is 1.42 and 2048 /
  // 1920 is 1.07, so both sides are divided by 1.07, which gives 1440 by 1920.
  EXPECT_EQ(CanvasSize(1536, 2048), (Vec2{1440, 1920}));   // tablet: extra width
  EXPECT_EQ(CanvasSize(1920, 1080), (Vec2{1920, 1080}));
  EXPECT_EQ(CanvasSize(2048, 1536), (Vec2{1920, 1440}));
  // The aspect is the longer side over the shorter whichever way the screen is held, so one
  // squarish test serves both orientations: 4:3 and 3:2 pass, 16:9 does not.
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
  // Only the first card's height counts as the column's place here; how far a full column reaches
  // down is checked separately below.
  for (const Rect& c : g.columns) places.push_back({c.x, c.y, c.width, g.card.y});
  for (const Rect& r : places) {
    EXPECT_TRUE(g.playArea.Contains(r)) << s.name;
    EXPECT_TRUE(screen.Contains(r)) << s.name;
  }
  // Starting j after i compares each pair once and keeps a place from being tested against itself.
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
  const int p = CardSpacing(in, PortraitValues(t), LandscapeValues(t));
  // Nineteen cards have eighteen gaps between them, and the last card shows its whole height. y
  // grows downwards, so the column fits when this is at most the top of the bottom bar.
  const float bottom = g.columns[0].y + (kLongest - 1) * p + g.card.y;
  EXPECT_LE(bottom, g.bottomBar.y) << s.name << " spacing " << p;
  EXPECT_GE(p, 30) << s.name << ": cards too close to read";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GeometryTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) {
                           // gtest accepts only letters, digits and underscores in a parameter
                           // name, so 19.5:9 becomes 19_5_9. The names must also stay distinct
                           // after the replacement.
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == ':' || c == '.') c = '_';
                           return n;
                         });

TEST(GeometryTest, PortraitCellsShareTheColumnGrid) {
  const Tuning t;
  const BoardGeometry g =
      ComputeBoardGeometry(CanvasSize(1080, 1920), t.CardSizePotrait, 16.f / 9.f, BoardStyle{});
  // In portrait the foundations stand over the first kCellCount columns and the empty slots over
  // the ones after them. The x values are compared exactly because both rows should take them from
  // one grid.
  for (int i = 0; i < kCellCount; ++i) {
    EXPECT_EQ(g.foundationGroup[i].x, g.columns[i].x);
    EXPECT_EQ(g.emptySlotGroup[i].x, g.columns[kCellCount + i].x);
  }
  EXPECT_LT(g.foundationGroup[0].MaxY(), g.columns[0].y);
}

struct SpacingCase {
  const char* what;
  SpacingCategory category;
  bool scaled;
  BoardOrientation orientation;
  bool squarish;
  int openCount;
  float boardHeight;
  int expected;
};

TEST(CardSpacingTest, Rules) {
  Tuning t;
  // These three are fixed here so that the landscape results are plain numbers that do not move
  // when the tuning defaults do. The portrait rows read their expectation from the tuning object
  // instead.
  t.PaddingTopCardCanMoveNormalLandscape = 52;
  t.PaddingTopCardCloseNormalLandscape = 40;
  t.PaddingTopCardCanMoveNormalLandscape4x3 = 56;
  const auto P = BoardOrientation::Portrait;
  const auto L = BoardOrientation::Landscape;
  const auto Close = SpacingCategory::Close, Can = SpacingCategory::CanMove,
             Cant = SpacingCategory::CantMove;
  // Portrait returns the tuned value whatever the count and height, even for 30 cards on a height
  // of 100. Landscape starts from its base and shrinks for long columns, never under 10: a closed
  // base of 40 holds at 13 cards, drops to 30 at 15 and stops at 10 by 40. A count of 0 keeps the
  // base, and a squarish screen uses 56 even for a blocked card.
  const SpacingCase cases[] = {
      {"portrait can-move", Can, false, P, false, 30, 100, t.PaddingTopCardCanMoveNormal},
      {"portrait can-move ignores scaled", Can, true, P, false, 5, 900, t.PaddingTopCardCanMoveNormal},
      {"portrait blocked", Cant, false, P, true, 5, 900, t.PaddingTopCardCantMoveNormal},
      {"portrait blocked scaled", Cant, true, P, false, 5, 900, t.PaddingTopCardCantMoveScaled},
      {"portrait closed scaled", Close, true, P, false, 5, 900, t.PaddingTopCardCloseScaled},
      {"landscape 20 open on 1080", Can, false, L, false, 20, 1080, 45},
      {"landscape few cards keep base", Can, false, L, false, 4, 1080, 52},
      {"landscape truncates", Can, false, L, false, 19, 860, 35},
      {"landscape floor", Cant, false, L, false, 52, 400, 10},
      {"landscape not yet counted", Can, false, L, false, 0, 400, 52},
      {"landscape 4x3 one base for all", Cant, false, L, true, 3, 1220, 56},
      {"landscape closed below m", Close, false, L, false, 13, 860, 40},
      {"landscape closed above m", Close, false, L, false, 15, 860, 30},
      {"landscape closed floor", Close, false, L, false, 40, 860, 10},
  };
  for (const auto& c : cases) {
    SpacingInput in;
    in.category = c.category;
    in.scaled = c.scaled;
    in.orientation = c.orientation;
    in.squarish = c.squarish;
    in.landscapeBase4x3 = t.PaddingTopCardCanMoveNormalLandscape4x3;
    // This is the m of the row names: the closed rows with 13 and 15 cards lie on either side of
    // it.
    in.maxCardAutoScale = 13;
    in.openCount = c.openCount;
    in.boardHeight = c.boardHeight;
    EXPECT_EQ(CardSpacing(in, PortraitValues(t), LandscapeValues(t)), c.expected) << c.what;
  }
}

TEST(CardSpacingTest, MaxCardAutoScaleByAspect) {
  // The arguments 1, 2 and 3 merely show which slot was picked. 1.35 is slightly more than 4:3 and
  // still gets the first, so the comparison leaves some room.
  EXPECT_EQ(PickMaxCardAutoScale(4.f / 3.f, 1, 2, 3), 1);
  EXPECT_EQ(PickMaxCardAutoScale(1.35f, 1, 2, 3), 1);
  EXPECT_EQ(PickMaxCardAutoScale(1.5f, 1, 2, 3), 2);
  EXPECT_EQ(PickMaxCardAutoScale(16.f / 9.f, 1, 2, 3), 3);
}

TEST(LabelsTest, EmptyColumnCapacity) {
  struct {
    int f, e, expected;
  } cases[] = {{2, 2, 6}, {4, 3, 13}, {4, 0, 0}, {0, 1, 1}, {3, 1, 4}, {0, 8, 13}};
  for (auto c : cases) EXPECT_EQ(EmptyColumnCapacity(c.f, c.e), c.expected) << c.f << "," << c.e;
}

TEST(LabelsTest, Formats) {
  EXPECT_EQ(FormatThousands(0), "0");
  EXPECT_EQ(FormatThousands(999), "999");
  EXPECT_EQ(FormatThousands(1000), "1,000");
  EXPECT_EQ(FormatThousands(-1234567), "-1,234,567");
  EXPECT_EQ(FormatClock(0), "00:00");
  EXPECT_EQ(FormatClock(61.9), "01:01");
  // Fractions of a second are dropped, not rounded: 3599.5 stays 59:59 and does not roll over to
  // the 00:00 that 3600 gives.
  EXPECT_EQ(FormatClock(3599.5), "59:59");
  EXPECT_EQ(FormatClock(3600), "00:00");  // hours are not shown
}

}  // namespace
}  // namespace freecell::board
