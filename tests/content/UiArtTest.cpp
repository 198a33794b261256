// The board's card-sized overlays: outlines that stay clear of the face,
// and a shadow that shows a card held above the table.
#include "content/art/UiArt.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/art/CardFaceArt.h"

namespace freecell::content {
namespace {

constexpr int kPad = kCardGlowPad;

struct OutlineCase {
  const char* name;
  std::function<engine::Image()> draw;
  std::function<bool(Color)> rimColour;
};

TEST(UiArtTest, OutlineGlowsRimTheCardAndLeaveItsFaceClear) {
  const OutlineCase cases[] = {
      {"HintFrame", DrawHintFrame, [](Color c) { return c.b > c.r + 100 && c.g > c.r + 60; }},
      {"HighlightMarker", DrawHighlightMarker, [](Color c) { return c.r > c.b + 150 && c.g > c.b + 80; }},
      {"GlowFrame", DrawGlowFrame, [](Color c) { return c.r > 220 && c.g > 220 && c.b > 220; }},
  };
  for (const OutlineCase& t : cases) {
    const engine::Image img = t.draw();
    ASSERT_EQ(img.Width(), kCardWidth + 2 * kPad) << t.name;
    ASSERT_EQ(img.Height(), kCardHeight + 2 * kPad) << t.name;
    const int midY = kPad + kCardHeight / 2;
    // A firm coloured line over the card's edge...
    const Color rim = img.At(kPad + 2, midY);
    EXPECT_EQ(rim.a, 255) << t.name;
    EXPECT_TRUE(t.rimColour(rim)) << t.name << " rim " << int(rim.r) << "," << int(rim.g) << "," << int(rim.b);
    // ...a glow outside it that fades out before the picture's edge...
    EXPECT_GT(img.At(kPad - 6, midY).a, 90) << t.name;
    EXPECT_LT(img.At(1, midY).a, 24) << t.name;
    EXPECT_EQ(img.At(0, 0).a, 0) << t.name;
    // ...and nothing over the face beyond a narrow band by the edge.
    for (int x = kPad + 30; x < kPad + kCardWidth - 30; x += 10) {
      for (int y = kPad + 30; y < kPad + kCardHeight - 30; y += 10) {
        ASSERT_EQ(img.At(x, y).a, 0) << t.name << " at " << x << "," << y;
      }
    }
  }
}

TEST(UiArtTest, CardShadowFallsBelowTheCardAndFitsThePicture) {
  const engine::Image img = DrawCardShadow();
  ASSERT_EQ(img.Width(), kCardWidth + 2 * kPad);
  const int midX = kPad + kCardWidth / 2;
  const int below = img.At(midX, kPad + kCardHeight + 6).a;
  const int above = img.At(midX, kPad - 6).a;
  EXPECT_GT(below, 60);         // plainly visible under the card
  EXPECT_GT(below, above * 2);  // and cast downwards, as by a card held up
  EXPECT_GT(img.At(midX, kPad + kCardHeight / 2).a, 100);  // the card covers it
  for (auto [x, y] : {std::pair{0, 0}, std::pair{img.Width() - 1, 0}, std::pair{0, img.Height() - 1}}) {
    EXPECT_LT(img.At(x, y).a, 8) << x << "," << y;
  }
}

TEST(UiArtTest, TheNeutralFoundationMarkDiffersFromEverySuitMark) {
  const engine::Image any = DrawFoundationSlot();
  ASSERT_EQ(any.Width(), kCardWidth);
  ASSERT_EQ(any.Height(), kCardHeight);
  for (int suit = 0; suit < 4; ++suit) {
    const engine::Image owned = DrawEmptySlot(suit);
    int differ = 0;
    for (int y = 0; y < any.Height(); y += 2)
      for (int x = 0; x < any.Width(); x += 2) differ += any.At(x, y).a != owned.At(x, y).a;
    EXPECT_GT(differ, any.Width() * any.Height() / 4 / 20) << "suit " << suit;
  }
}

}  // namespace
}  // namespace freecell::content
