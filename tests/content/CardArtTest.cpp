#include <gtest/gtest.h>

#include "content/art/CardFaceArt.h"
#include "content/art/CardStyle.h"
#include "content/art/SuitShapes.h"
#include "content/raster/Coverage.h"

namespace freecell::content {
namespace {

TEST(SuitTest, NumberingGivesRankAndSuit) {
  EXPECT_EQ(RankOf(0), 0);
  EXPECT_EQ(SuitOf(0), Suit::Spades);
  EXPECT_EQ(SuitOf(1), Suit::Clubs);
  EXPECT_EQ(SuitOf(2), Suit::Hearts);
  EXPECT_EQ(SuitOf(51), Suit::Diamonds);
  EXPECT_EQ(RankOf(51), 12);
  EXPECT_FALSE(IsRed(SuitOf(4)));
  EXPECT_TRUE(IsRed(SuitOf(6)));
  EXPECT_STREQ(RankLabel(9), "10");
  EXPECT_STREQ(RankLabel(12), "K");
}

TEST(SuitTest, EverySuitIsASolidShapeInsideTheUnitBox) {
  for (int s = 0; s < 4; ++s) {
    const Mask mask = Rasterize(SuitPath(static_cast<Suit>(s)).Flatten(Place(50, 50, 80)), 100, 100);
    // Solid in the middle (no part cancelled by a contour running the other way).
    EXPECT_GT(mask.At(50, 48), 0.99f) << "suit " << s;
    // Nothing outside the 80-pixel box.
    EXPECT_EQ(mask.At(5, 50), 0.0f) << "suit " << s;
    EXPECT_EQ(mask.At(50, 95), 0.0f) << "suit " << s;
  }
}

TEST(CardFaceTest, FacesHaveCardProportionsAndRoundedCorners) {
  const engine::Image face = DrawCardFace(0, 0, 100);
  EXPECT_EQ(face.Width(), 100);
  EXPECT_EQ(face.Height(), 140);
  EXPECT_EQ(face.At(0, 0).a, 0);              // corner cut away
  EXPECT_EQ(face.At(50, 70).a, 255);          // opaque body
  EXPECT_EQ(face.At(99, 139).a, 0);
}

TEST(CardFaceTest, InkTakesTheSuitColourOfTheTheme) {
  struct Case {
    int theme, numberId;
    bool redDominant, greenDominant, blueDominant;
  };
  // The ace's big central pip shows the suit colour at the card's centre.
  const Case cases[] = {
      {0, 2, true, false, false},   // classic hearts: red
      {2, 1, false, true, false},   // four-colour clubs: green
      {2, 3, false, false, true},   // four-colour diamonds: blue
      {3, 2, true, false, false},   // dark hearts: light red
  };
  for (const Case& c : cases) {
    const engine::Image face = DrawCardFace(c.theme, c.numberId, 100);
    const Color px = face.At(50, 70);
    auto dominant = [](int a, int b, int c) { return a > b + 40 && a > c + 40; };
    EXPECT_EQ(dominant(px.r, px.g, px.b), c.redDominant) << c.theme << "/" << c.numberId;
    EXPECT_EQ(dominant(px.g, px.r, px.b), c.greenDominant) << c.theme << "/" << c.numberId;
    EXPECT_EQ(dominant(px.b, px.r, px.g), c.blueDominant) << c.theme << "/" << c.numberId;
  }
}

TEST(CardFaceTest, DarkThemeHasADarkBody) {
  const engine::Image face = DrawCardFace(3, 20, 100);  // a six: body shows between pips
  const Color body = face.At(50, 20);
  EXPECT_LT(body.r + body.g + body.b, 3 * 80);
  const Color light = DrawCardFace(0, 20, 100).At(50, 20);
  EXPECT_GT(light.r + light.g + light.b, 3 * 230);
}

}  // namespace
}  // namespace freecell::content
