// The arithmetic under the cinematics: clockwise points on a circle, packs
// of cards per target, and the win circle's scales by screen shape.
#include <gtest/gtest.h>

#include "cinematics/CinematicLayout.h"
#include "cinematics/ClockCinematic.h"
#include "cinematics/PhysicsUtils.h"
#include "cinematics/SquareCinematic.h"
#include "cinematics/TriangleCinematic.h"
#include "CinematicWorld.h"

namespace freecell::cinematics::testing {
namespace {


void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Hour 3 of 12 is a quarter turn, so a start straight above the middle must land 100 to the right;
// a counter-clockwise walk would give -100.
TEST(PhysicsUtils, PointsGoClockwiseFromTheStart) {
  const Vec2 middle{10, 20};
  const Vec2 twelve = middle + Vec2{0, 100};
  ExpectNear(PhysicsUtils::PointOnCircle(middle, twelve, 0, 12), twelve, "hour 0");
  ExpectNear(PhysicsUtils::PointOnCircle(middle, twelve, 3, 12), middle + Vec2{100, 0}, "hour 3");
  ExpectNear(PhysicsUtils::PointOnCircle(middle, twelve, 6, 12), middle + Vec2{0, -100}, "hour 6");
  // The length of the direction is ignored: {0, 5} counts as {0, 1}, and two units from {1, 1}
  // gives {1, 3}.
  ExpectNear(PhysicsUtils::PointAtDistance({1, 1}, {0, 5}, 2), {1, 3}, "along a long direction");
  // A zero direction cannot be normalised, so the starting point comes back; a NaN would fail the
  // near check.
  ExpectNear(PhysicsUtils::PointAtDistance({1, 1}, {0, 0}, 2), {1, 1}, "no direction");
}

struct PackCase {
  const char* name;
  int totalItem;
  int card;
  int pack;
};

class Packs : public ::testing::TestWithParam<PackCase> {};

// The pack is the card index divided by the whole number of cards per pack, held to the last pack.
// For 12 packs 52 / 12 gives 4, so card 3 is in pack 0 and card 4 in pack 1; card 51 would be in
// pack 12 and stays in 11. For 3 packs of 17, card 51 would open a fourth pack and stays in 2.
TEST_P(Packs, FiftyTwoCardsSplitEvenlyAndARemainderStaysWithTheLastPack) {
  const PackCase& c = GetParam();
  CinematicWorld w;
  // The pack count picks the cinematic, and a count other than 12 or 4 means the triangle. A new
  // shape needs its own branch here.
  const auto& shape = static_cast<const ShapeCinematic&>(
      w.manager->At(c.totalItem == 12 ? CinematicManager::kClock
                    : c.totalItem == 4 ? CinematicManager::kSquare
                                       : CinematicManager::kTriangle));
  EXPECT_EQ(shape.PackOf(c.card, 52), c.pack);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Packs,
                         ::testing::Values(PackCase{"ClockFirst", 12, 3, 0}, PackCase{"ClockSecond", 12, 4, 1},
                                           PackCase{"ClockLast", 12, 51, 11}, PackCase{"SquareThird", 4, 26, 2},
                                           PackCase{"SquareLast", 4, 51, 3}, PackCase{"TriangleSecond", 3, 17, 1},
                                           PackCase{"TriangleRemainder", 3, 51, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScaleCase {
  const char* name;
  Vec2 canvas;  // layout units of the fitted canvas
  float container, inner, outer;
};

class WinCircleScales : public ::testing::TestWithParam<ScaleCase> {};

// Both portrait shapes share one set of scales. In landscape the cards grow with the squarer
// screens: 1920 / 1280 = 1.5 gets the larger pair, 1920 / 1080 = 1.78 the smaller, so the switch
// lies between those ratios.
TEST_P(WinCircleScales, FollowTheScreenShape) {
  const ScaleCase& c = GetParam();
  const WinCircleLayout w = LayOutCinematics(c.canvas, {126, 176}).WinCircle;
  EXPECT_FLOAT_EQ(w.ContainerScale, c.container);
  EXPECT_FLOAT_EQ(w.InnerCardScale, c.inner);
  EXPECT_FLOAT_EQ(w.OuterCardScale, c.outer);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WinCircleScales,
    ::testing::Values(ScaleCase{"Portrait9x16", {1080, 1920}, 1.0f, 0.7f, 0.8f},
                      ScaleCase{"Portrait3x4", {1440, 1920}, 1.0f, 0.7f, 0.8f},
                      ScaleCase{"Landscape16x9", {1920, 1080}, 1.5f, 1.4f, 1.7f},
                      ScaleCase{"Landscape19_5x9", {2340, 1080}, 1.5f, 1.4f, 1.7f},
                      ScaleCase{"Landscape3x2", {1920, 1280}, 1.5f, 1.6f, 2.0f},
                      ScaleCase{"Landscape4x3", {1920, 1440}, 1.5f, 1.6f, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell::cinematics::testing
