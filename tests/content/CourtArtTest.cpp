// Court cards and pip cards as a player reads them: both ways up, and the
// courts of each suit told apart by colour even at a small size.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "content/art/CardFaceArt.h"
#include "content/art/CardStyle.h"
#include "content/raster/Resample.h"

namespace freecell::content {
namespace {

constexpr int kJack = 10, kKing = 12;

int Luminance(Color c) { return (c.r * 30 + c.g * 59 + c.b * 11) / 100; }

// Share of pixels whose ink (dark against the light body) differs from the
// pixel half a turn away: 0 for a card that reads the same both ways up.
double HalfTurnMismatch(const engine::Image& face) {
  int differ = 0;
  for (int y = 0; y < face.Height(); ++y) {
    for (int x = 0; x < face.Width(); ++x) {
      const bool ink = Luminance(face.At(x, y)) < 160;
      const bool turned = Luminance(face.At(face.Width() - 1 - x, face.Height() - 1 - y)) < 160;
      differ += ink != turned;
    }
  }
  return static_cast<double>(differ) / (face.Width() * face.Height());
}

// Mean difference per channel of two same-sized pictures over a box given
// in fractions of the picture.
double MeanDifference(const engine::Image& a, const engine::Image& b, float x0, float y0, float x1, float y1) {
  double sum = 0;
  int n = 0;
  for (int y = static_cast<int>(y0 * a.Height()); y < static_cast<int>(y1 * a.Height()); ++y) {
    for (int x = static_cast<int>(x0 * a.Width()); x < static_cast<int>(x1 * a.Width()); ++x) {
      const Color p = a.At(x, y), q = b.At(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      ++n;
    }
  }
  return sum / (3.0 * n);
}

// Faces 140 pixels wide, each drawn once for all the tests here.
const engine::Image& Face(int theme, int numberId) {
  static std::map<std::pair<int, int>, engine::Image> drawn;
  auto [it, added] = drawn.try_emplace({theme, numberId});
  if (added) it->second = DrawCardFace(theme, numberId, 140);
  return it->second;
}

std::string CardName(int theme, int numberId) {
  return "theme " + std::to_string(theme) + " " + RankLabel(RankOf(numberId)) + " of suit " +
         std::to_string(numberId % 4);
}

// Every card whose pips all lie in pairs (the lower one turned), and every
// court, reads the same both ways up in the themes with an index in both
// corners. Pips on the middle line stand upright, so the A, 3, 5, 6, 7, 8
// and 9 are left out.
TEST(CardFaceTest, PipAndCourtCardsReadTheSameBothWaysUp) {
  for (int theme : {static_cast<int>(CardFaceTheme::Classic), static_cast<int>(CardFaceTheme::FourColour)}) {
    for (int rank : {1, 3, 9, 10, 11, 12}) {
      for (int suit = 0; suit < 4; ++suit) {
        const int id = rank * 4 + suit;
        EXPECT_LT(HalfTurnMismatch(Face(theme, id)), 0.004) << CardName(theme, id);
      }
    }
  }
}

// Row by row, the two's lower pip matches the upper one turned half a turn,
// and not the upper one moved down upright. (Diamonds look the same either
// way, so they are left out.)
TEST(CardFaceTest, LowerPipsAreTurnedUpsideDown) {
  for (int theme : {0, 2}) {
    for (int suit : {0, 1, 2}) {
      const engine::Image two = DrawCardFace(theme, 4 + suit, 140);
      const int w = two.Width(), h = two.Height();
      auto ink = [&](int x, int y) { return Luminance(two.At(x, y)) < 160; };
      const int shift = static_cast<int>(std::lround((0.785f - 0.215f) * h));  // upper to lower pip
      int upright = 0, turned = 0, pixels = 0;
      for (int y = static_cast<int>(h * 0.215f - w * 0.1f); y < h * 0.215f + w * 0.1f; ++y) {
        for (int x = w * 7 / 20; x < w * 13 / 20; ++x, ++pixels) {
          upright += ink(x, y) != ink(x, y + shift);
          turned += ink(x, y) != ink(w - 1 - x, h - 1 - y);
        }
      }
      EXPECT_LT(turned, pixels / 100) << CardName(theme, 4 + suit);
      EXPECT_GT(upright, pixels / 20) << CardName(theme, 4 + suit);
    }
  }
}

// Each suit's J, Q and K wear their own colours: the same figure of two
// suits differs clearly over the middle of the panel (robe, mantle,
// backdrop), even on a card 70 pixels wide.
TEST(CourtArtTest, CourtsOfEachSuitWearTheirOwnColours) {
  for (int theme = 0; theme < kCardFaceThemeCount; ++theme) {
    for (int rank = kJack; rank <= kKing; ++rank) {
      engine::Image small[4];
      for (int suit = 0; suit < 4; ++suit) small[suit] = Resize(Face(theme, rank * 4 + suit), 70, 98);
      for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
          EXPECT_GT(MeanDifference(small[a], small[b], 0.1f, 0.36f, 0.9f, 0.64f), 15.0)
              << "theme " << theme << " " << RankLabel(rank) << ": suits " << a << " and " << b;
        }
      }
    }
  }
}

// Within a suit the jack, queen and king are different figures (cap, veil
// and crown, beard, what they hold), not only a different index letter.
TEST(CourtArtTest, JackQueenAndKingOfASuitAreDifferentFigures) {
  for (int theme = 0; theme < kCardFaceThemeCount; ++theme) {
    for (int suit = 0; suit < 4; ++suit) {
      for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
          EXPECT_GT(MeanDifference(Face(theme, (kJack + a) * 4 + suit), Face(theme, (kJack + b) * 4 + suit), 0.3f, 0.08f, 0.75f, 0.45f), 10.0)
              << "theme " << theme << " suit " << suit << ": " << RankLabel(kJack + a) << " and "
              << RankLabel(kJack + b);
        }
      }
    }
  }
}

}  // namespace
}  // namespace freecell::content
