/*
 * Paints the upper half of a jack, queen or king as layered vector shapes, back to front, so the
 * order of calls decides what hides what. Coordinates are figure units with the origin at the
 * card's centre and y negative upwards; an affine matrix turns them into pixels. DrawCourtHalf
 * makes two pens on the same canvas, one for the body and one for the slightly smaller, raised
 * head, and each helper must get the pen its numbers were laid out for. Body shapes run on to y =
 * 0.05, just past the centre line, so no gap shows where the turned copy meets this half.
 */
#include "content/art/CourtArt.h"

#include <cmath>
#include <vector>

#include "content/art/CourtAttributeArt.h"
#include "content/art/CourtPen.h"

namespace freecell::content {
namespace {

// Ranks count from 0 for the ace, so the jack is 10, not 11.
constexpr int kJack = 10, kQueen = 11, kKing = 12;

// Hair by suit, and the king's a shade paler (grey at the temples).
Color HairOf(Suit suit, int rank) {
  // Indexed by suit in enum order, like the ink and dress tables of the card style.
  static const Color hair[4] = {Rgb(0x3B2A24), Rgb(0x7A4426), Rgb(0xC8902E), Rgb(0xA0462A)};
  const Color c = hair[static_cast<int>(suit)];
  // The king of spades goes three quarters of the way to pale grey, the other kings three tenths.
  return rank == kKing ? Mix(c, Rgb(0xE8E4DC), suit == Suit::Spades ? 0.75f : 0.3f) : c;
}

// The gown runs on past the shoulders (to the sleeves), for panels wider
// than the figure; the panel's clip trims it.
Path Gown() {
  // The width of 1.4 covers both panel shapes: the notched panel reaches about 0.91 units from the
  // centre and the large-index one about 1.2.
  Path p;
  p.MoveTo({-1.4f, 0.05f}).LineTo({-1.4f, -0.4f});
  p.CubicTo({-1.0f, -0.54f}, {-0.72f, -0.6f}, {-0.32f, -0.62f});
  p.LineTo({0.32f, -0.62f});
  p.CubicTo({0.72f, -0.6f}, {1.0f, -0.54f}, {1.4f, -0.4f});
  p.LineTo({1.4f, 0.05f}).Close();
  return p;
}

// The cloak over the figure's right shoulder (the viewer's left).
Path Mantle() {
  // The inner edge, from (-0.54, 0.05) up to (-0.2, -0.62), is traced again as the hem in
  // DrawGown. Change both curves together.
  Path p;
  p.MoveTo({-0.2f, -0.62f}).CubicTo({-0.6f, -0.61f}, {-1.0f, -0.54f}, {-1.4f, -0.4f});
  p.LineTo({-1.4f, 0.05f}).LineTo({-0.54f, 0.05f});
  p.CubicTo({-0.52f, -0.2f}, {-0.38f, -0.46f}, {-0.2f, -0.62f}).Close();
  return p.Oriented();
}

// Small black tails on white fur.
void ErmineTails(const CourtPen& pen, const std::vector<Vec2>& at) {
  // The points are in the space of the pen passed in: body units for the mantle's hem, head units
  // for the king's collar.
  for (Vec2 p : at) {
    Path tail;
    tail.MoveTo({p.x, p.y - 0.03f}).QuadTo({p.x + 0.02f, p.y + 0.01f}, {p.x, p.y + 0.035f});
    tail.QuadTo({p.x - 0.02f, p.y + 0.01f}, {p.x, p.y - 0.03f}).Close();
    pen.Fill(tail.Oriented(), pen.line);
  }
}

void DrawGown(const CourtPen& pen, const CardStyle& style, const CourtDress& dress, Suit suit, int rank) {
  pen.FillOutlined(Gown(), pen.Gradient(-0.62f, 0.05f, Lighten(dress.robe, 0.08f), dress.robeShade));
  // Folds falling from the shoulder.
  Path folds;
  // Folds are drawn only on the side the mantle leaves open; the mantle would cover any on the
  // other side.
  folds.MoveTo({0.74f, -0.52f}).QuadTo({0.68f, -0.25f}, {0.72f, 0.05f});
  folds.MoveTo({0.42f, -0.58f}).QuadTo({0.36f, -0.25f}, {0.4f, 0.05f});
  pen.Stroke(folds, WithAlpha(dress.robeShade, 0.8f), 0.02f);

  pen.FillOutlined(Mantle(), pen.Gradient(-0.62f, 0.05f, dress.mantle, dress.mantleShade));
  Path hem;
  hem.MoveTo({-0.54f, 0.05f}).CubicTo({-0.52f, -0.2f}, {-0.38f, -0.46f}, {-0.2f, -0.62f});
  if (rank == kJack) {
    pen.Stroke(hem, dress.trim, 0.05f);
  } else {
    // The dark stroke is 0.1 wide and the fur stroke on top 0.08, which leaves a rim of 0.01 along
    // each side of the hem.
    pen.Stroke(hem, pen.line, 0.1f);
    pen.Stroke(hem, dress.lining, 0.08f);
    ErmineTails(pen, {{-0.5f, -0.12f}, {-0.43f, -0.33f}, {-0.3f, -0.51f}});
  }

  // The front panel, edged in gold and sown with the suit.
  Path front;
  front.AddPolygon({{-0.17f, -0.62f}, {0.17f, -0.62f}, {0.24f, 0.05f}, {-0.24f, 0.05f}});
  pen.FillOutlined(front.Oriented(), dress.lining);
  Path edges;
  edges.MoveTo({-0.17f, -0.62f}).LineTo({-0.24f, 0.05f});
  edges.MoveTo({0.17f, -0.62f}).LineTo({0.24f, 0.05f});
  pen.Stroke(edges, style.gold, 0.05f);
  for (int i = 0; i < 3; ++i) {
    // Three suits at y = -0.42, -0.23 and -0.04. They go straight to the canvas with their own
    // placement after the pen's matrix, and so get no outline.
    pen.canvas.Fill(SuitPath(suit), dress.robe, pen.m * Place(0, -0.42f + i * 0.19f, 0.13f));
  }
}

// Takes the head pen, so the collar moves and scales with the neck. It must follow DrawNeck, whose
// lower part it overlaps, and come before the king's beard, which hangs over it.
void DrawCollar(const CourtPen& pen, const CardStyle& style, const CourtDress& dress, int rank) {
  if (rank == kKing) {
    Path fur;
    fur.MoveTo({-0.4f, -0.52f}).QuadTo({0, -0.24f}, {0.4f, -0.52f}).QuadTo({0, -0.42f}, {-0.4f, -0.52f}).Close();
    pen.FillOutlined(fur.Oriented(), dress.lining, 0.8f);
    ErmineTails(pen, {{-0.2f, -0.42f}, {0, -0.36f}, {0.2f, -0.42f}});
  } else if (rank == kQueen) {
    // A lace ruff: scalloped outside, a plain curve round the neck inside.
    std::vector<Vec2> pts;
    const int teeth = 9;
    // Even steps lie on the larger radius and odd ones on the smaller. With 9 teeth that is 19
    // points, ten of them tips, running from left to right below the neck.
    for (int i = 0; i <= teeth * 2; ++i) {
      const float a = kPi * (1 - static_cast<float>(i) / (teeth * 2));
      const bool tip = i % 2 == 0;
      pts.push_back({(tip ? 0.36f : 0.31f) * std::cos(a), -0.6f + (tip ? 0.19f : 0.14f) * std::sin(a)});
    }
    // The inner curve runs back from right to left, so the polygon closes as a band without
    // crossing itself.
    for (int i = 0; i <= 8; ++i) {
      const float a = kPi * static_cast<float>(i) / 8;
      pts.push_back({0.2f * std::cos(a), -0.6f + 0.07f * std::sin(a)});
    }
    Path ruff;
    ruff.AddPolygon(pts);
    pen.FillOutlined(ruff.Oriented(), dress.lining, 0.7f);
    Path chain;
    chain.MoveTo({-0.14f, -0.5f}).QuadTo({0, -0.4f}, {0.14f, -0.5f});
    pen.Stroke(chain, style.gold, 0.025f);
    Path gem;
    gem.AddCircle(0, -0.44f, 0.035f);
    pen.FillOutlined(gem, dress.trim, 0.5f);
  } else {
    // The side factor mirrors one collar point to the other side, from x = 0.02 to 0.26.
    for (float side : {-1.0f, 1.0f}) {
      Path point;
      point.AddPolygon({{side * 0.02f, -0.53f}, {side * 0.26f, -0.53f}, {side * 0.13f, -0.37f}});
      pen.FillOutlined(point.Oriented(), dress.lining, 0.7f);
    }
  }
}

// The neck spans y = -0.63 to -0.5 while the chin ends at -0.555, so its top is tucked under the
// head, which must be painted later.
void DrawNeck(const CourtPen& pen, const CardStyle& style) {
  Path neck;
  neck.AddRect(-0.075f, -0.63f, 0.15f, 0.13f);
  pen.FillOutlined(neck, Darken(style.skin, 0.08f), 0.7f);
}

// Leaves the mouth out, because the king's has to go on after his beard. The jack and queen get
// theirs straight after this call.
void DrawHead(const CourtPen& pen, const CardStyle& style, int rank) {
  Path head;
  head.AddEllipse(0, -0.8f, 0.2f, 0.245f);
  pen.FillOutlined(head, pen.Gradient(-1.04f, -0.56f, Lighten(style.skin, 0.15f), style.skin));
  // Each pass draws one half of the face: eye white, iris, lid, brow and cheek, in that order so
  // the lid lies over the eye.
  for (float side : {-1.0f, 1.0f}) {
    Path eye;
    eye.AddEllipse(side * 0.075f, -0.815f, 0.036f, 0.021f);
    pen.Fill(eye, Rgb(0xFFFFFF));
    Path iris;
    iris.AddCircle(side * 0.072f, -0.815f, 0.017f);
    pen.Fill(iris, Rgb(0x3A2E2A));
    Path lid;
    lid.MoveTo({side * 0.115f, -0.81f}).QuadTo({side * 0.075f, -0.845f}, {side * 0.035f, -0.812f});
    pen.Stroke(lid, pen.line, 0.014f);
    Path brow;
    brow.MoveTo({side * 0.125f, -0.875f}).QuadTo({side * 0.075f, -0.9f}, {side * 0.03f, -0.872f});
    pen.Stroke(brow, pen.line, rank == kQueen ? 0.014f : 0.022f);
    Path cheek;
    cheek.AddCircle(side * 0.125f, -0.725f, 0.035f);
    pen.Fill(cheek, WithAlpha(Rgb(0xE8868A), 0.35f));
  }
  Path nose;
  // The nose is not mirrored; it bulges to the viewer's left.
  nose.MoveTo({0.008f, -0.81f}).QuadTo({-0.035f, -0.745f}, {0.018f, -0.738f});
  pen.Stroke(nose, Darken(style.skin, 0.35f), 0.016f);
}

void DrawMouth(const CourtPen& pen, int rank) {
  Path mouth;
  // The control point lies below the ends, which makes a smile. A quadratic curve moves half that
  // distance, so the jack's mouth dips 0.014 and the others' 0.0075.
  mouth.MoveTo({-0.05f, -0.683f}).QuadTo({0, rank == kJack ? -0.655f : -0.668f}, {0.05f, -0.683f});
  pen.Stroke(mouth, Rgb(0xB8323E), 0.024f);
}

// Draws the king's mouth itself, between beard and moustache. The beard's upper edge is at y =
// -0.705 in the middle and the mouth at -0.683, so a mouth drawn earlier would be covered.
void DrawKingHair(const CourtPen& pen, Color hair) {
  for (float side : {-1.0f, 1.0f}) {
    Path lock;
    lock.MoveTo({side * 0.2f, -0.9f}).CubicTo({side * 0.29f, -0.8f}, {side * 0.28f, -0.66f}, {side * 0.21f, -0.55f});
    lock.LineTo({side * 0.165f, -0.74f}).Close();
    pen.FillOutlined(lock.Oriented(), hair, 0.7f);
  }
  Path beard;
  beard.MoveTo({-0.19f, -0.76f}).CubicTo({-0.22f, -0.58f}, {-0.1f, -0.45f}, {0, -0.42f});
  beard.CubicTo({0.1f, -0.45f}, {0.22f, -0.58f}, {0.19f, -0.76f});
  beard.CubicTo({0.12f, -0.7f}, {0.06f, -0.72f}, {0, -0.705f});
  beard.CubicTo({-0.06f, -0.72f}, {-0.12f, -0.7f}, {-0.19f, -0.76f}).Close();
  pen.FillOutlined(beard.Oriented(), pen.Gradient(-0.76f, -0.42f, hair, Darken(hair, 0.12f)), 0.7f);
  Path strands;
  strands.MoveTo({-0.08f, -0.62f}).QuadTo({-0.07f, -0.54f}, {-0.03f, -0.48f});
  strands.MoveTo({0.08f, -0.62f}).QuadTo({0.07f, -0.54f}, {0.03f, -0.48f});
  pen.Stroke(strands, WithAlpha(Darken(hair, 0.3f), 0.7f), 0.012f);
  DrawMouth(pen, kKing);
  Path moustache;
  moustache.MoveTo({0, -0.712f}).CubicTo({-0.05f, -0.74f}, {-0.11f, -0.73f}, {-0.13f, -0.69f});
  moustache.CubicTo({-0.07f, -0.7f}, {-0.03f, -0.69f}, {0, -0.698f});
  moustache.CubicTo({0.03f, -0.69f}, {0.07f, -0.7f}, {0.13f, -0.69f});
  moustache.CubicTo({0.11f, -0.73f}, {0.05f, -0.74f}, {0, -0.712f}).Close();
  pen.FillOutlined(moustache.Oriented(), Darken(hair, 0.1f), 0.5f);
}

// Everything here lies behind the face, so it must be painted before the neck and head. The hair
// goes over the veil and leaves a border of cloth showing around it.
void DrawQueenVeil(const CourtPen& pen, const CourtDress& dress, Color hair) {
  Path veil;
  veil.MoveTo({-0.18f, -1.08f}).CubicTo({-0.42f, -1.0f}, {-0.46f, -0.7f}, {-0.52f, -0.47f});
  veil.LineTo({0.52f, -0.47f}).CubicTo({0.46f, -0.7f}, {0.42f, -1.0f}, {0.18f, -1.08f}).Close();
  pen.FillOutlined(veil.Oriented(), pen.Gradient(-1.08f, -0.47f, dress.mantle, dress.mantleShade));
  Path back;
  back.MoveTo({0, -1.07f}).CubicTo({-0.26f, -1.07f}, {-0.3f, -0.9f}, {-0.28f, -0.75f});
  back.CubicTo({-0.27f, -0.62f}, {-0.31f, -0.55f}, {-0.35f, -0.49f}).LineTo({0.35f, -0.49f});
  back.CubicTo({0.31f, -0.55f}, {0.27f, -0.62f}, {0.28f, -0.75f});
  back.CubicTo({0.3f, -0.9f}, {0.26f, -1.07f}, {0, -1.07f}).Close();
  pen.FillOutlined(back.Oriented(), hair, 0.7f);
}

// The front hair goes over the finished head. Its lower edge stays near y = -0.93 in the middle,
// above the brows, and sweeps down to the temples on both sides.
void DrawQueenFringe(const CourtPen& pen, Color hair) {
  Path fringe;
  fringe.MoveTo({-0.205f, -0.76f}).CubicTo({-0.23f, -0.98f}, {-0.1f, -1.06f}, {0, -1.05f});
  fringe.CubicTo({0.1f, -1.06f}, {0.23f, -0.98f}, {0.205f, -0.76f});
  fringe.CubicTo({0.17f, -0.9f}, {0.08f, -0.95f}, {0.01f, -0.93f});
  fringe.CubicTo({-0.08f, -0.95f}, {-0.17f, -0.9f}, {-0.205f, -0.76f}).Close();
  pen.FillOutlined(fringe.Oriented(), hair, 0.7f);
}

// Two side locks joined by a strip across the forehead. The strip's flat top at y = -0.94 is
// hidden by the cap's band, which reaches down to -0.925, so the cap has to follow.
void DrawJackHair(const CourtPen& pen, Color hair) {
  Path h;
  h.MoveTo({-0.2f, -0.94f}).CubicTo({-0.3f, -0.82f}, {-0.29f, -0.66f}, {-0.22f, -0.6f});
  h.CubicTo({-0.19f, -0.68f}, {-0.19f, -0.78f}, {-0.16f, -0.88f}).LineTo({0.16f, -0.88f});
  h.CubicTo({0.19f, -0.78f}, {0.19f, -0.68f}, {0.22f, -0.6f});
  h.CubicTo({0.29f, -0.66f}, {0.3f, -0.82f}, {0.2f, -0.94f}).Close();
  pen.FillOutlined(h.Oriented(), hair, 0.7f);
}

// One routine for both crowns: the king's is taller and wider, the queen's lower and narrower.
// Goes on after the hair, so that the band covers the hairline.
void DrawCrown(const CourtPen& pen, const CardStyle& style, const CourtDress& dress, bool queen) {
  const float base = queen ? -0.99f : -0.97f;
  const float height = queen ? 0.17f : 0.28f;
  const float half = queen ? 0.17f : 0.21f;
  const int points = queen ? 3 : 5;
  // Painted before the gold so that it shows through the notches between the tips.
  if (!queen) {  // the velvet cap inside the crown
    Path cap;
    cap.AddEllipse(0, base - height * 0.45f, half * 0.92f, height * 0.55f);
    pen.FillOutlined(cap, pen.Gradient(base - height, base, dress.robe, dress.robeShade), 0.6f);
  }
  std::vector<Vec2> pts{{-half, base}};
  for (int i = 0; i <= points * 2; ++i) {
    const float x = -half + 2 * half * i / (points * 2);
    // Even steps are tips and odd ones notches, so 5 points give six tips and five notches. For
    // the king the tips are at y = -1.25 and the notches near -1.09.
    pts.push_back({x, (i % 2 == 0) ? base - height : base - height * 0.42f});
  }
  pts.push_back({half, base});
  Path crown;
  crown.AddPolygon(pts);
  pen.FillOutlined(crown.Oriented(), pen.Gradient(base - height, base, Lighten(style.gold, 0.2f), style.goldShade),
                   0.8f);
  Path band;
  // The band overlaps the crown's base on both sides of the line, from 0.06 above to 0.025 below,
  // and hides the seam.
  band.AddRoundedRect(-half - 0.025f, base - 0.06f, 2 * half + 0.05f, 0.085f, 0.02f);
  pen.FillOutlined(band, pen.Gradient(base - 0.06f, base + 0.025f, style.gold, style.goldShade), 0.6f);
  for (int i = 0; i <= points * 2; i += 2) {
    Path pearl;
    // Repeats the tip formula of the outline above; the two must stay alike or the pearls leave
    // their tips.
    pearl.AddCircle(-half + 2 * half * i / (points * 2), base - height, 0.028f);
    pen.FillOutlined(pearl, Rgb(0xFFF8E6), 0.4f);
  }
  for (int i = -1; i <= 1; ++i) {
    Path jewel;
    jewel.AddEllipse(i * half * 0.62f, base - 0.018f, i == 0 ? 0.034f : 0.026f, 0.026f);
    // The middle jewel takes the robe colour and is a little wider; the outer two take the trim
    // colour.
    pen.FillOutlined(jewel, i == 0 ? dress.robe : dress.trim, 0.4f);
  }
}

void DrawJackCap(const CourtPen& pen, const CardStyle& style, const CourtDress& dress) {
  // The feather comes first so that the cap covers its root. Its tip at y = -1.3 lands at about
  // -1.32 in body units, close under the notched panel's top edge at about -1.33.
  Path feather;
  feather.MoveTo({-0.16f, -1.0f}).CubicTo({-0.3f, -1.08f}, {-0.42f, -1.18f}, {-0.38f, -1.3f});
  feather.CubicTo({-0.3f, -1.2f}, {-0.2f, -1.13f}, {-0.08f, -1.08f}).Close();
  pen.FillOutlined(feather.Oriented(), pen.Gradient(-1.3f, -1.04f, Lighten(dress.trim, 0.25f), dress.trim), 0.6f);
  Path quill;
  quill.MoveTo({-0.12f, -1.04f}).CubicTo({-0.26f, -1.1f}, {-0.34f, -1.18f}, {-0.37f, -1.28f});
  pen.Stroke(quill, Darken(dress.trim, 0.35f), 0.014f);
  Path cap;
  cap.MoveTo({-0.25f, -0.95f}).CubicTo({-0.32f, -1.17f}, {0.12f, -1.25f}, {0.32f, -1.09f});
  cap.CubicTo({0.36f, -1.04f}, {0.31f, -0.97f}, {0.25f, -0.95f}).Close();
  pen.FillOutlined(cap.Oriented(), pen.Gradient(-1.22f, -0.95f, dress.robe, dress.robeShade), 0.8f);
  Path band;
  band.AddRoundedRect(-0.255f, -1.0f, 0.51f, 0.075f, 0.03f);
  pen.FillOutlined(band, pen.Gradient(-1.0f, -0.925f, dress.mantle, dress.mantleShade), 0.6f);
  Path brooch;
  brooch.AddCircle(0.16f, -0.965f, 0.03f);
  pen.FillOutlined(brooch, style.gold, 0.4f);
}

// The sleeve and hand that hold the attribute.
void DrawHand(const CourtPen& pen, const CardStyle& style, const CourtDress& dress) {
  Path sleeve;
  sleeve.AddEllipse(0.64f, -0.2f, 0.17f, 0.12f);
  pen.FillOutlined(sleeve, pen.Gradient(-0.32f, -0.08f, dress.robe, dress.robeShade), 0.8f);
  Path cuff;
  cuff.AddEllipse(0.55f, -0.22f, 0.045f, 0.085f);
  pen.FillOutlined(cuff, dress.lining, 0.6f);
  Path hand;
  // Only the hand follows kCourtHand. Sleeve, cuff and finger lines have fixed positions, so
  // moving the hand means moving those too.
  hand.AddEllipse(kCourtHand.x, kCourtHand.y, 0.07f, 0.062f);
  pen.FillOutlined(hand, style.skin, 0.7f);
  Path fingers;
  fingers.MoveTo({0.45f, -0.245f}).LineTo({0.53f, -0.245f});
  fingers.MoveTo({0.455f, -0.215f}).LineTo({0.53f, -0.215f});
  pen.Stroke(fingers, Darken(style.skin, 0.3f), 0.01f);
}

}  // namespace

// The matrix m must map the figure's origin to the card's centre, since the caller turns the
// result about that point to make the lower half.
void DrawCourtHalf(Canvas& canvas, const CardStyle& style, Suit suit, int rank, const Affine& m) {
  const CourtPen pen{canvas, m, style.lineArt, 0.02f};
  // The head, its collar and what it wears are drawn a little smaller and
  // higher than the body, leaving the body half the panel.
  const float headScale = 0.88f;
  // Scaling comes first, then the lift. The neck's lower end at -0.5 becomes -0.612, just below
  // the shoulder line at -0.62, so head and gown still join; a change to either number has to keep
  // that overlap.
  const Affine headM = m * Affine::Translate(0, -0.172f) * Affine::Scaling(headScale);
  // Dividing by the scale cancels the shrinking, so outlines on the head are as thick as on the
  // body.
  const CourtPen head{canvas, headM, style.lineArt, 0.02f / headScale};
  const CourtDress& dress = style.Dress(suit);
  const Color hair = HairOf(suit, rank);
  DrawGown(pen, style, dress, suit, rank);
  // The veil falls over the shoulders, so it follows the gown, yet it must stay behind the neck
  // and face.
  if (rank == kQueen) DrawQueenVeil(head, dress, hair);
  DrawNeck(head, style);
  DrawCollar(head, style, dress, rank);
  DrawHead(head, style, rank);
  if (rank == kKing) {
    DrawKingHair(head, hair);
    DrawCrown(head, style, dress, false);
  } else if (rank == kQueen) {
    DrawMouth(head, rank);
    DrawQueenFringe(head, hair);
    DrawCrown(head, style, dress, true);
  } else {
    DrawMouth(head, rank);
    DrawJackHair(head, hair);
    DrawJackCap(head, style, dress);
  }
  // Back to the body pen. The attribute goes over the figure and the hand over the attribute, so
  // that the fingers seem to close round it.
  DrawCourtAttribute(pen, style, suit, rank);
  DrawHand(pen, style, dress);
  // The suit in the panel's free corner, as on printed court cards.
  canvas.Fill(SuitPath(suit), style.Ink(suit), m * Place(0.8f, -1.21f, 0.16f));
}

}  // namespace freecell::content
