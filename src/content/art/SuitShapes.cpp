/*
 * Builds the four suit outlines once and hands out shared references to them, and turns rank
 * numbers into labels. Each shape is drawn within half a unit of the origin, so callers choose
 * position and size through a transform.
 */
#include "content/art/SuitShapes.h"

namespace freecell::content {
namespace {

// The flared foot under spades and clubs.
void AddStem(Path& p) {
  // The foot starts at y 0.12, above the spade's notch at 0.22, so the two contours overlap there
  // and leave no gap.
  p.MoveTo({-0.035f, 0.12f});
  p.QuadTo({-0.03f, 0.40f}, {-0.21f, 0.5f});
  p.LineTo({0.21f, 0.5f});
  p.QuadTo({0.03f, 0.40f}, {0.035f, 0.12f});
  p.Close();
}

// The right half mirrors the left with x negated and the points in reverse order; change control
// points in pairs.
Path MakeHeart() {
  Path p;
  p.MoveTo({0, 0.5f});
  p.CubicTo({-0.1f, 0.36f}, {-0.5f, 0.12f}, {-0.5f, -0.17f});
  p.CubicTo({-0.5f, -0.38f}, {-0.36f, -0.49f}, {-0.245f, -0.49f});
  p.CubicTo({-0.11f, -0.49f}, {-0.02f, -0.40f}, {0, -0.29f});
  p.CubicTo({0.02f, -0.40f}, {0.11f, -0.49f}, {0.245f, -0.49f});
  p.CubicTo({0.36f, -0.49f}, {0.5f, -0.38f}, {0.5f, -0.17f});
  p.CubicTo({0.5f, 0.12f}, {0.1f, 0.36f}, {0, 0.5f});
  p.Close();
  return p.Oriented();
}

Path MakeSpade() {
  Path p;
  p.MoveTo({0, -0.5f});
  p.CubicTo({0.09f, -0.35f}, {0.48f, -0.15f}, {0.48f, 0.08f});
  p.CubicTo({0.48f, 0.26f}, {0.35f, 0.35f}, {0.23f, 0.35f});
  p.CubicTo({0.12f, 0.35f}, {0.05f, 0.29f}, {0, 0.22f});
  p.CubicTo({-0.05f, 0.29f}, {-0.12f, 0.35f}, {-0.23f, 0.35f});
  p.CubicTo({-0.35f, 0.35f}, {-0.48f, 0.26f}, {-0.48f, 0.08f});
  p.CubicTo({-0.48f, -0.15f}, {-0.09f, -0.35f}, {0, -0.5f});
  p.Close();
  AddStem(p);
  return p.Oriented();
}

Path MakeDiamond() {
  Path p;
  p.MoveTo({0, -0.5f});
  p.QuadTo({0.15f, -0.21f}, {0.39f, 0});
  p.QuadTo({0.15f, 0.21f}, {0, 0.5f});
  p.QuadTo({-0.15f, 0.21f}, {-0.39f, 0});
  p.QuadTo({-0.15f, -0.21f}, {0, -0.5f});
  p.Close();
  return p.Oriented();
}

Path MakeClub() {
  Path p;
  const float r = 0.215f;
  p.AddCircle(0, -0.27f, r);
  p.AddCircle(-0.25f, 0.06f, r);
  p.AddCircle(0.25f, 0.06f, r);
  // The lower leaves are 0.5 apart but their radii add up to only 0.43, so this circle bridges
  // them.
  p.AddCircle(0, -0.02f, 0.12f);
  AddStem(p);
  return p.Oriented();
}

}  // namespace

const Path& SuitPath(Suit suit) {
  // Built on the first call and kept until the program ends, so the returned references stay
  // valid.
  static const Path spade = MakeSpade(), club = MakeClub(), heart = MakeHeart(),
                    diamond = MakeDiamond();
  switch (suit) {
    case Suit::Spades:
      return spade;
    case Suit::Clubs:
      return club;
    case Suit::Hearts:
      return heart;
    case Suit::Diamonds:
      return diamond;
  }
  return spade;
}

const char* RankLabel(int rank) {
  static const char* const kLabels[] = {"A", "2", "3", "4", "5", "6", "7",
                                        "8", "9", "10", "J", "Q", "K"};
  // A rank outside 0 to 12 gives "?" instead of reading past the table.
  return rank >= 0 && rank < 13 ? kLabels[rank] : "?";
}

}  // namespace freecell::content
