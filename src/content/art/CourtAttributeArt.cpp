/*
 * Draws the object a court figure holds, chosen by suit and rank, as layers of filled and outlined
 * shapes. The entry point looks up the suit's dress and hands over to one drawing routine, which
 * works in figure units with y pointing down and the object standing around x = 0.5. The routines
 * paint back to front, so later shapes hide the joints of earlier ones and the order of the calls
 * is part of the picture. Paths pass through the pen's matrix as they are drawn, while gradient
 * points are mapped beforehand, so a moved shape needs its gradient moved too.
 */
#include "content/art/CourtAttributeArt.h"

#include <cmath>
#include <vector>

namespace freecell::content {
namespace {

// Ranks count from 0 for the ace. The jack, 10, needs no constant because it is what remains after
// the king and queen tests.
constexpr int kQueen = 11, kKing = 12;

// Steel, wood and leaf stay the same whatever the card style; gold and the dress colours come from
// CardStyle.
const Color kSteelLight = Rgb(0xF4F6F9), kSteelDark = Rgb(0x9AA3B1);
const Color kWood = Rgb(0x9A6536), kWoodDark = Rgb(0x6A4120);
const Color kLeaf = Rgb(0x3C9A4A), kLeafDark = Rgb(0x24703A);

// A straight shaft along x = 0.5 from y0 up to y1.
void Shaft(const CourtPen& pen, float y0, float y1, float half, Color light, Color dark) {
  Path p;
  // y points down, so y0, the lower end, is the larger number and y0 - y1 is the height. The
  // sword's grip, from -0.14 to -0.36, comes out 0.22 tall.
  p.AddRect(0.5f - half, y1, 2 * half, y0 - y1);
  pen.FillOutlined(p, pen.Across(0.5f - half, 0.5f + half, light, dark), 0.6f);
}

// The grip spans y -0.36 to -0.14, so the hand at kCourtHand (y -0.24) closes round it. The guard,
// from -0.4 to -0.345, is painted after blade and grip to hide their seam at -0.36, and the pommel
// covers the grip's lower end.
void Sword(const CourtPen& pen, const CardStyle& style) {
  Path blade;
  blade.AddPolygon({{0.462f, -0.36f}, {0.538f, -0.36f}, {0.538f, -1.06f}, {0.5f, -1.18f}, {0.462f, -1.06f}});
  pen.FillOutlined(blade.Oriented(), pen.Across(0.46f, 0.54f, kSteelLight, kSteelDark), 0.6f);
  Path fuller;
  fuller.MoveTo({0.5f, -0.4f}).LineTo({0.5f, -1.04f});
  pen.Stroke(fuller, kSteelDark, 0.014f);
  Shaft(pen, -0.14f, -0.36f, 0.024f, style.goldShade, Darken(style.goldShade, 0.3f));
  Path guard;
  guard.AddRoundedRect(0.36f, -0.4f, 0.28f, 0.055f, 0.025f);
  pen.FillOutlined(guard, pen.Gradient(-0.4f, -0.345f, style.gold, style.goldShade), 0.6f);
  Path pommel;
  pommel.AddCircle(0.5f, -0.13f, 0.045f);
  pen.FillOutlined(pommel, style.gold, 0.6f);
}

// A gold rod crowned with the suit, a jewel at its heart.
void Sceptre(const CourtPen& pen, const CardStyle& style, Suit suit, Color jewel) {
  Shaft(pen, -0.08f, -0.98f, 0.022f, style.gold, style.goldShade);
  for (float y : {-0.52f, -0.94f}) {
    Path ring;
    ring.AddRoundedRect(0.458f, y, 0.084f, 0.04f, 0.015f);
    pen.FillOutlined(ring, style.goldShade, 0.5f);
  }
  // The emblem is a unit shape scaled to 0.22 and centred at y -1.08, so it reaches from -1.19 to
  // -0.97. The rod's top at -0.98 therefore ends just under it, and the gradient below uses the
  // same two limits, mapped by pen.m alone because they are already figure units.
  const Affine at = pen.m * Place(0.5f, -1.08f, 0.22f);
  pen.canvas.Fill(SuitPath(suit), Paint::Linear(pen.m.Apply({0, -1.19f}), pen.m.Apply({0, -0.97f}),
                                                {{0, style.gold}, {1, style.goldShade}}),
                  at);
  // Stroke widths are scaled by the matrix along with the path. Dividing by the emblem's 0.22
  // cancels that extra scale, leaving the line as heavy as a 0.6 outline elsewhere.
  pen.canvas.Stroke(SuitPath(suit), pen.line, pen.lineWidth * 0.6f / 0.22f, at);
  Path gem;
  gem.AddCircle(0.5f, -1.07f, 0.032f);
  pen.FillOutlined(gem, jewel, 0.4f);
}

// The tip reaches y -1.32, almost the top of the half panel at about -1.33, so there is no room to
// lengthen it. The shaft starts at 0.05, beyond the panel's middle line at 0, which keeps its
// lower end out of the half.
void Halberd(const CourtPen& pen) {
  Shaft(pen, 0.05f, -1.14f, 0.019f, kWood, kWoodDark);
  const Paint steel = pen.Across(0.28f, 0.52f, kSteelDark, kSteelLight);
  Path tip;
  tip.AddPolygon({{0.5f, -1.32f}, {0.535f, -1.17f}, {0.5f, -1.11f}, {0.465f, -1.17f}});
  pen.FillOutlined(tip.Oriented(), steel, 0.6f);
  Path blade;
  blade.MoveTo({0.485f, -1.07f}).QuadTo({0.4f, -1.08f}, {0.3f, -1.14f});
  blade.QuadTo({0.25f, -0.97f}, {0.3f, -0.8f}).QuadTo({0.4f, -0.86f}, {0.485f, -0.87f}).Close();
  pen.FillOutlined(blade.Oriented(), steel, 0.6f);
  Path spike;
  spike.AddPolygon({{0.515f, -1.01f}, {0.64f, -0.975f}, {0.515f, -0.94f}});
  pen.FillOutlined(spike.Oriented(), steel, 0.5f);
}

// The cross goes first: its upright ends at y -0.53 and the ball's top is at -0.54, so the ball
// covers its foot. Everything is placed from c and r, apart from the fixed sizes of the cross,
// band and gems.
void Orb(const CourtPen& pen, const CardStyle& style, const CourtDress& dress) {
  const Vec2 c{0.5f, -0.41f};
  const float r = 0.13f;
  Path cross;
  cross.AddRect(c.x - 0.013f, c.y - r - 0.13f, 0.026f, 0.14f);
  cross.AddRect(c.x - 0.05f, c.y - r - 0.095f, 0.1f, 0.026f);
  pen.FillOutlined(cross, style.gold, 0.5f);
  Path ball;
  ball.AddCircle(c.x, c.y, r);
  // The radial paint wants its centre and radius in canvas units, so the point goes through the
  // matrix and the length is multiplied by its scale. The centre sits up and to the left of the
  // ball's own to place the highlight.
  pen.FillOutlined(ball, Paint::Radial(pen.m.Apply({c.x - 0.05f, c.y - 0.05f}), r * 1.6f * pen.m.Scale(),
                                       {{0, Lighten(style.gold, 0.5f)}, {0.55f, style.gold}, {1, style.goldShade}}),
                   0.6f);
  Path band;
  // The curve's control point hangs 0.06 below the centre, so the band itself dips by half that,
  // 0.03, at its middle.
  band.MoveTo({c.x - r, c.y}).QuadTo({c.x, c.y + 0.06f}, {c.x + r, c.y});
  band.MoveTo({c.x, c.y - r}).LineTo({c.x, c.y + r});
  pen.Stroke(band, style.goldShade, 0.028f);
  // The outer two gems lie on the curved band: a quarter of the way along it, x is 0.065 left of
  // centre and y is 2 * 0.25 * 0.75 * 0.06 = 0.0225 below. A change to r or to the band's dip has
  // to be carried over here.
  for (Vec2 g : {Vec2{c.x - 0.065f, c.y + 0.022f}, Vec2{c.x + 0.065f, c.y + 0.022f}, Vec2{c.x, c.y - 0.06f}}) {
    Path gem;
    gem.AddCircle(g.x, g.y, 0.022f);
    pen.Fill(gem, dress.robe);
  }
}

// A sprig ending in a three-leaf clover (heart-shaped leaves round a centre).
void Clover(const CourtPen& pen) {
  Path stem;
  stem.MoveTo({0.5f, -0.2f}).CubicTo({0.47f, -0.45f}, {0.55f, -0.65f}, {0.52f, -0.86f});
  pen.Stroke(stem, kLeafDark, 0.032f);
  Path leaf;
  leaf.MoveTo({0.5f, -0.5f}).QuadTo({0.38f, -0.6f}, {0.32f, -0.52f}).QuadTo({0.42f, -0.47f}, {0.5f, -0.5f});
  pen.FillOutlined(leaf.Oriented(), kLeaf, 0.5f);
  Path leaves;
  const Vec2 c{0.52f, -0.95f};
  for (int i = 0; i < 3; ++i) {
    // The leaves stand 120 degrees apart, beginning straight up: -90, 30 and 150 degrees. They are
    // gathered in one path so that a single gradient runs over all three.
    const float a = -kPi / 2 + i * 2 * kPi / 3;
    leaves.Append(SuitPath(Suit::Hearts),
                  Place(c.x + 0.075f * std::cos(a), c.y + 0.075f * std::sin(a), 0.15f, a - kPi / 2));
  }
  pen.FillOutlined(leaves.Oriented(), pen.Gradient(c.y - 0.15f, c.y + 0.15f, Lighten(kLeaf, 0.2f), kLeafDark),
                   0.5f);
}

// The outline widens from 0.04 at the foot to 0.18 at y -0.96. The rounded top has its control
// point at -1.12 but peaks halfway there, at -1.04. The studs are placed by hand and do not follow
// if the club is reshaped.
void Mace(const CourtPen& pen, const CardStyle& style) {
  Path club;
  club.MoveTo({0.48f, -0.1f}).LineTo({0.52f, -0.1f});
  club.CubicTo({0.53f, -0.5f}, {0.6f, -0.78f}, {0.59f, -0.96f});
  club.QuadTo({0.5f, -1.12f}, {0.41f, -0.96f});
  club.CubicTo({0.4f, -0.78f}, {0.47f, -0.5f}, {0.48f, -0.1f}).Close();
  pen.FillOutlined(club.Oriented(), pen.Across(0.4f, 0.6f, kWood, kWoodDark), 0.6f);
  for (Vec2 s : {Vec2{0.46f, -0.92f}, Vec2{0.545f, -0.96f}, Vec2{0.5f, -0.82f}, Vec2{0.56f, -0.78f},
                 Vec2{0.445f, -0.74f}}) {
    Path stud;
    stud.AddCircle(s.x, s.y, 0.022f);
    pen.FillOutlined(stud, style.gold, 0.4f);
  }
  Path band;
  band.AddRoundedRect(0.47f, -0.4f, 0.06f, 0.04f, 0.01f);
  pen.FillOutlined(band, style.gold, 0.4f);
}

void Rose(const CourtPen& pen) {
  Path stem;
  stem.MoveTo({0.5f, -0.2f}).CubicTo({0.47f, -0.45f}, {0.54f, -0.62f}, {0.5f, -0.82f});
  pen.Stroke(stem, kLeafDark, 0.032f);
  for (float side : {-1.0f, 1.0f}) {
    Path leaf;
    // The left leaf joins the stem at -0.5 and the right one at -0.62, so they alternate instead
    // of facing each other.
    const float y = side < 0 ? -0.5f : -0.62f;
    leaf.MoveTo({0.5f, y}).QuadTo({0.5f + side * 0.1f, y - 0.1f}, {0.5f + side * 0.17f, y - 0.04f});
    leaf.QuadTo({0.5f + side * 0.1f, y + 0.02f}, {0.5f, y}).Close();
    pen.FillOutlined(leaf.Oriented(), kLeaf, 0.5f);
  }
  const Vec2 c{0.5f, -0.9f};
  const Color red = Rgb(0xE0304A), deep = Rgb(0x9E1830);
  Path bloom;
  for (int i = 0; i < 5; ++i) {
    const float a = -kPi / 2 + i * 2 * kPi / 5;
    bloom.AddCircle(c.x + 0.055f * std::cos(a), c.y + 0.055f * std::sin(a), 0.06f);
  }
  // Petal centres lie 0.055 from the middle and each petal has radius 0.06, so the bloom reaches
  // 0.115; the gradient radius of 0.12 just covers it.
  pen.FillOutlined(bloom.Oriented(), Paint::Radial(pen.m.Apply(c), 0.12f * pen.m.Scale(), {{0, red}, {1, deep}}),
                   0.5f);
  Path swirl;
  swirl.MoveTo({c.x - 0.045f, c.y + 0.01f}).QuadTo({c.x - 0.03f, c.y - 0.05f}, {c.x + 0.02f, c.y - 0.04f});
  swirl.QuadTo({c.x + 0.05f, c.y}, {c.x + 0.01f, c.y + 0.03f});
  swirl.QuadTo({c.x - 0.02f, c.y + 0.01f}, {c.x, c.y - 0.01f});
  pen.Stroke(swirl, deep, 0.016f);
}

void Torch(const CourtPen& pen, const CardStyle& style) {
  Path handle;
  handle.AddPolygon({{0.48f, -0.1f}, {0.52f, -0.1f}, {0.54f, -0.78f}, {0.46f, -0.78f}});
  pen.FillOutlined(handle.Oriented(), pen.Across(0.46f, 0.54f, kWood, kWoodDark), 0.6f);
  Path flame;
  flame.MoveTo({0.5f, -1.24f}).CubicTo({0.56f, -1.12f}, {0.63f, -1.02f}, {0.59f, -0.93f});
  flame.QuadTo({0.5f, -0.84f}, {0.41f, -0.93f}).CubicTo({0.37f, -1.02f}, {0.46f, -1.08f}, {0.5f, -1.24f}).Close();
  // The flame takes an orange line in place of the figure's own. It is stroked before the fill, so
  // the fill hides the inner half and only the outer half of the line shows.
  pen.canvas.Stroke(flame, Rgb(0xD8661A), pen.lineWidth, pen.m);
  pen.Fill(flame.Oriented(), pen.Gradient(-1.24f, -0.86f, Rgb(0xFFD24A), Rgb(0xF0731E)));
  Path core;
  core.MoveTo({0.5f, -1.08f}).QuadTo({0.55f, -0.98f}, {0.5f, -0.92f}).QuadTo({0.45f, -0.98f}, {0.5f, -1.08f}).Close();
  pen.Fill(core.Oriented(), Rgb(0xFFF4B8));
  // The cup comes last because it covers the top of the handle: the handle ends at -0.78 and the
  // cup's lower edge is at -0.76.
  Path cup;
  cup.AddPolygon({{0.425f, -0.88f}, {0.575f, -0.88f}, {0.545f, -0.76f}, {0.455f, -0.76f}});
  pen.FillOutlined(cup.Oriented(), pen.Gradient(-0.88f, -0.76f, style.gold, style.goldShade), 0.6f);
}

void Axe(const CourtPen& pen) {
  Shaft(pen, 0.05f, -1.1f, 0.019f, kWood, kWoodDark);
  const Paint steel = pen.Across(0.5f, 0.76f, kSteelLight, kSteelDark);
  Path spike;
  spike.AddPolygon({{0.5f, -1.24f}, {0.525f, -1.1f}, {0.475f, -1.1f}});
  pen.FillOutlined(spike.Oriented(), steel, 0.5f);
  Path blade;
  blade.MoveTo({0.515f, -1.02f}).QuadTo({0.62f, -1.02f}, {0.69f, -1.1f});
  blade.QuadTo({0.78f, -0.9f}, {0.69f, -0.7f}).QuadTo({0.62f, -0.78f}, {0.515f, -0.78f}).Close();
  pen.FillOutlined(blade.Oriented(), steel, 0.6f);
  Path edge;
  // The highlight bulges to x 0.725 where the blade reaches 0.735, so it stays just inside the
  // cutting edge.
  edge.MoveTo({0.69f, -1.06f}).QuadTo({0.76f, -0.9f}, {0.69f, -0.74f});
  pen.Stroke(edge, kSteelLight, 0.014f);
}

// An open fan above the hand, its ribs gathered at the hand.
void Fan(const CourtPen& pen, const CardStyle& style, Suit suit, const CourtDress& dress) {
  const Vec2 pivot{0.5f, -0.25f};
  const int ribs = 8;
  std::vector<Vec2> rim{pivot};
  for (int i = 0; i <= ribs * 2; ++i) {
    // The angle sweeps from -158.4 to -21.6 degrees, passing straight up (-90) at i = 8. The
    // product with 0.76f is formed before the division, so no integer division takes place. Even
    // points lie further out than odd ones, which scallops the rim.
    const float a = -kPi * (0.88f - 0.76f * i / (ribs * 2));
    const float r = (i % 2 == 0) ? 0.31f : 0.29f;
    rim.push_back({pivot.x + r * std::cos(a), pivot.y + r * std::sin(a)});
  }
  Path fan;
  fan.AddPolygon(rim);
  pen.FillOutlined(fan.Oriented(), Paint::Radial(pen.m.Apply(pivot), 0.31f * pen.m.Scale(),
                                                 {{0, dress.mantleShade}, {1, dress.mantle}}),
                   0.6f);
  Path ribLines;
  // Eight gaps need nine ribs. Rib i has the angle of rim point 2 * i, an outer point at 0.31, so
  // the rib's end at 0.3 stays within the fan.
  for (int i = 0; i <= ribs; ++i) {
    const float a = -kPi * (0.88f - 0.76f * i / ribs);
    ribLines.MoveTo({pivot.x + 0.08f * std::cos(a), pivot.y + 0.08f * std::sin(a)});
    ribLines.LineTo({pivot.x + 0.3f * std::cos(a), pivot.y + 0.3f * std::sin(a)});
  }
  pen.Stroke(ribLines, WithAlpha(dress.mantleShade, 0.9f), 0.012f);
  pen.canvas.Fill(SuitPath(suit), style.gold, pen.m * Place(pivot.x, pivot.y - 0.19f, 0.11f));
}

void Banner(const CourtPen& pen, const CardStyle& style, Suit suit, const CourtDress& dress) {
  Shaft(pen, 0.05f, -1.14f, 0.019f, kWood, kWoodDark);
  Path knob;
  knob.AddCircle(0.5f, -1.17f, 0.038f);
  pen.FillOutlined(knob, style.gold, 0.5f);
  Path flag;
  flag.AddPolygon({{0.52f, -1.02f}, {0.87f, -1.0f}, {0.79f, -0.88f}, {0.87f, -0.76f}, {0.52f, -0.74f}});
  pen.FillOutlined(flag.Oriented(), pen.Gradient(-1.02f, -0.74f, dress.mantle, dress.mantleShade), 0.6f);
  Path stripe;
  stripe.AddRect(0.52f, -0.9f, 0.3f, 0.04f);
  // The stripe runs to x 0.82 but the flag's notch cuts in to 0.79, so the clip trims it to the
  // swallowtail. The clip must be cleared before the emblem and anything drawn later on this
  // canvas.
  pen.canvas.SetClip(flag, pen.m);
  pen.Fill(stripe, dress.robe);
  pen.canvas.ClearClip();
  pen.canvas.Fill(SuitPath(suit), dress.robe, pen.m * Place(0.66f, -0.95f, 0.1f));
}

}  // namespace

// Ranks other than king and queen get the jack's object, and a suit outside the four draws
// nothing. The sceptre serves both the queen of spades and the king of hearts, told apart by
// emblem and jewel.
void DrawCourtAttribute(const CourtPen& pen, const CardStyle& style, Suit suit, int rank) {
  const CourtDress& dress = style.Dress(suit);
  switch (suit) {
    case Suit::Spades:
      if (rank == kKing) return Sword(pen, style);
      if (rank == kQueen) return Sceptre(pen, style, suit, Rgb(0x3A6AD8));
      return Halberd(pen);
    case Suit::Clubs:
      if (rank == kKing) return Orb(pen, style, dress);
      if (rank == kQueen) return Clover(pen);
      return Mace(pen, style);
    case Suit::Hearts:
      if (rank == kKing) return Sceptre(pen, style, suit, Rgb(0xD42A40));
      if (rank == kQueen) return Rose(pen);
      return Torch(pen, style);
    case Suit::Diamonds:
      if (rank == kKing) return Axe(pen);
      if (rank == kQueen) return Fan(pen, style, suit, dress);
      return Banner(pen, style, suit, dress);
  }
}

}  // namespace freecell::content
