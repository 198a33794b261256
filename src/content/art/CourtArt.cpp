#include "content/art/CourtArt.h"

#include <cmath>
#include <vector>

namespace freecell::content {
namespace {

constexpr int kJack = 10, kQueen = 11, kKing = 12;

// Everything here is in figure units; `m` takes it to the card.
struct Pen {
  Canvas& canvas;
  const Affine& m;
  Color line;
  float lineWidth;

  void Fill(const Path& p, const Paint& paint) const { canvas.Fill(p, paint, m); }
  void Outline(const Path& p, float scale = 1) const { canvas.Stroke(p, line, lineWidth * scale, m); }
  void FillOutlined(const Path& p, const Paint& paint, float scale = 1) const {
    Fill(p, paint);
    Outline(p, scale);
  }
  Paint Gradient(float y0, float y1, Color a, Color b) const {
    return Paint::Linear(m.Apply({0, y0}), m.Apply({0, y1}), {{0, a}, {1, b}});
  }
};

Path Shoulders() {
  Path p;
  p.MoveTo({-1.1f, 0.05f});
  p.LineTo({-1.1f, -0.34f});
  p.CubicTo({-1.0f, -0.55f}, {-0.62f, -0.62f}, {-0.3f, -0.64f});
  p.LineTo({0.3f, -0.64f});
  p.CubicTo({0.62f, -0.62f}, {1.0f, -0.55f}, {1.1f, -0.34f});
  p.LineTo({1.1f, 0.05f});
  p.Close();
  return p;
}

void DrawRobe(const Pen& pen, const CardStyle& style, Suit suit) {
  const CourtDress& dress = style.Dress(suit);
  pen.FillOutlined(Shoulders(), pen.Gradient(-0.64f, 0, dress.robe, dress.robeShade));
  // Trim running over each shoulder.
  for (float side : {-1.0f, 1.0f}) {
    Path trim;
    trim.MoveTo({side * 0.28f, -0.6f});
    trim.CubicTo({side * 0.55f, -0.56f}, {side * 0.82f, -0.48f}, {side * 0.98f, -0.25f});
    trim.LineTo({side * 0.98f, 0.05f});
    pen.canvas.Stroke(trim, style.gold, 0.09f, pen.m);
    // A row of small beads along the shoulder.
    for (int i = 0; i < 4; ++i) {
      const float t = 0.2f + i * 0.2f;
      Path bead;
      bead.AddCircle(side * (0.36f + t * 0.6f), -0.58f + t * t * 0.45f, 0.035f);
      pen.Fill(bead, dress.trim);
    }
  }
  // The front panel, lined and patterned with the suit.
  Path front;
  front.AddPolygon({{-0.24f, -0.64f}, {0.24f, -0.64f}, {0.3f, 0.05f}, {-0.3f, 0.05f}});
  pen.FillOutlined(front, dress.lining);
  for (float side : {-1.0f, 1.0f}) {
    Path edge;
    edge.MoveTo({side * 0.25f, -0.62f}).LineTo({side * 0.3f, 0.05f});
    pen.canvas.Stroke(edge, dress.trim, 0.06f, pen.m);
  }
  for (int i = 0; i < 3; ++i) {
    pen.canvas.Fill(SuitPath(suit), dress.robe,
                    pen.m * Affine::Translate(0, -0.44f + i * 0.2f) * Affine::Scaling(0.13f));
  }
}

void DrawRuff(const Pen& pen, Color lace) {
  std::vector<Vec2> pts;
  const int teeth = 11;
  for (int i = 0; i <= teeth * 2; ++i) {
    const float t = static_cast<float>(i) / (teeth * 2);
    const float a = kPi * (1 - t);
    const float r = (i % 2 == 0) ? 0.36f : 0.28f;
    pts.push_back({r * std::cos(a), -0.62f + 0.12f * std::sin(a) * (i % 2 == 0 ? 1.0f : 0.6f)});
  }
  pts.push_back({0.2f, -0.55f});
  pts.push_back({-0.2f, -0.55f});
  Path ruff;
  ruff.AddPolygon(pts);
  pen.FillOutlined(ruff.Oriented(), lace, 0.8f);
}

void DrawFace(const Pen& pen, const CardStyle& style, int rank) {
  Path neck;
  neck.AddRect(-0.09f, -0.78f, 0.18f, 0.16f);
  pen.FillOutlined(neck, Darken(style.skin, 0.06f), 0.7f);
  Path head;
  head.AddEllipse(0, -0.9f, 0.2f, 0.24f);
  pen.FillOutlined(head, style.skin);
  // Eyes, brows, nose and mouth, kept simple like a printed court card.
  for (float side : {-1.0f, 1.0f}) {
    Path eye;
    eye.AddEllipse(side * 0.075f, -0.92f, 0.03f, 0.02f);
    pen.Fill(eye, Rgb(0xFFFFFF));
    Path iris;
    iris.AddCircle(side * 0.075f, -0.92f, 0.014f);
    pen.Fill(iris, pen.line);
    Path brow;
    brow.MoveTo({side * 0.12f, -0.975f}).QuadTo({side * 0.075f, -1.0f}, {side * 0.03f, -0.975f});
    pen.canvas.Stroke(brow, pen.line, 0.02f, pen.m);
  }
  Path nose;
  nose.MoveTo({0.0f, -0.91f}).QuadTo({-0.03f, -0.85f}, {0.01f, -0.84f});
  pen.canvas.Stroke(nose, Darken(style.skin, 0.35f), 0.018f, pen.m);
  Path mouth;
  mouth.MoveTo({-0.05f, -0.79f}).QuadTo({0, -0.765f}, {0.05f, -0.79f});
  pen.canvas.Stroke(mouth, Rgb(0xB8323E), 0.025f, pen.m);
  for (float side : {-1.0f, 1.0f}) {
    Path cheek;
    cheek.AddCircle(side * 0.12f, -0.83f, 0.035f);
    pen.Fill(cheek, WithAlpha(Rgb(0xE8868A), 0.35f));
  }
  (void)rank;
}

void DrawKingHair(const Pen& pen) {
  const Color beard = Rgb(0xEDE6D8);
  Path hair;
  hair.MoveTo({-0.21f, -0.95f});
  hair.CubicTo({-0.3f, -0.8f}, {-0.28f, -0.7f}, {-0.22f, -0.62f});
  hair.LineTo({-0.17f, -0.86f});
  hair.Close();
  pen.FillOutlined(hair, beard, 0.7f);
  Path hairR = hair;
  pen.FillOutlined(Path{}.Append(hairR, Affine::Scaling(-1, 1)).Oriented(), beard, 0.7f);
  Path b;
  b.MoveTo({-0.19f, -0.86f});
  b.CubicTo({-0.22f, -0.72f}, {-0.1f, -0.58f}, {0, -0.55f});
  b.CubicTo({0.1f, -0.58f}, {0.22f, -0.72f}, {0.19f, -0.86f});
  b.CubicTo({0.12f, -0.8f}, {0.06f, -0.82f}, {0, -0.8f});
  b.CubicTo({-0.06f, -0.82f}, {-0.12f, -0.8f}, {-0.19f, -0.86f});
  b.Close();
  pen.FillOutlined(b.Oriented(), beard, 0.7f);
  // Moustache over the mouth.
  Path mo;
  mo.MoveTo({0, -0.815f});
  mo.CubicTo({-0.05f, -0.84f}, {-0.1f, -0.83f}, {-0.12f, -0.79f});
  mo.CubicTo({-0.07f, -0.8f}, {-0.03f, -0.79f}, {0, -0.8f});
  mo.CubicTo({0.03f, -0.79f}, {0.07f, -0.8f}, {0.12f, -0.79f});
  mo.CubicTo({0.1f, -0.83f}, {0.05f, -0.84f}, {0, -0.815f});
  mo.Close();
  pen.FillOutlined(mo.Oriented(), Rgb(0xD8CFBD), 0.5f);
}

void DrawCrown(const Pen& pen, const CardStyle& style, const CourtDress& dress, bool queen) {
  const float base = queen ? -1.08f : -1.06f;
  const float height = queen ? 0.16f : 0.24f;
  const float half = queen ? 0.19f : 0.23f;
  std::vector<Vec2> pts{{-half, base}};
  const int points = queen ? 3 : 5;
  for (int i = 0; i <= points * 2; ++i) {
    const float t = static_cast<float>(i) / (points * 2);
    const float x = -half + 2 * half * t;
    const float y = (i % 2 == 0) ? base - height : base - height * 0.45f;
    pts.push_back({x, y});
  }
  pts.push_back({half, base});
  Path crown;
  crown.AddPolygon(pts);
  pen.FillOutlined(crown.Oriented(), pen.Gradient(base - height, base, style.gold, style.goldShade),
                   0.8f);
  Path band;
  band.AddRoundedRect(-half - 0.02f, base - 0.055f, 2 * half + 0.04f, 0.08f, 0.02f);
  pen.FillOutlined(band, style.goldShade, 0.6f);
  for (int i = 0; i <= points * 2; i += 2) {
    const float x = -half + 2 * half * i / (points * 2);
    Path pearl;
    pearl.AddCircle(x, base - height, 0.028f);
    pen.Fill(pearl, Rgb(0xFFF6E0));
  }
  for (int i = -1; i <= 1; ++i) {
    Path jewel;
    jewel.AddCircle(i * half * 0.6f, base - 0.015f, 0.028f);
    pen.Fill(jewel, i == 0 ? dress.trim : Rgb(0xF4F1E6));
  }
}

void DrawQueenHair(const Pen& pen) {
  const Color hair = Rgb(0x7A4426);
  Path h;
  h.MoveTo({0, -1.15f});
  h.CubicTo({-0.22f, -1.16f}, {-0.3f, -1.0f}, {-0.28f, -0.85f});
  h.CubicTo({-0.27f, -0.72f}, {-0.34f, -0.64f}, {-0.4f, -0.58f});
  h.LineTo({-0.2f, -0.6f});
  h.CubicTo({-0.24f, -0.75f}, {-0.22f, -0.9f}, {-0.17f, -1.0f});
  h.CubicTo({-0.1f, -1.05f}, {0.1f, -1.05f}, {0.17f, -1.0f});
  h.CubicTo({0.22f, -0.9f}, {0.24f, -0.75f}, {0.2f, -0.6f});
  h.LineTo({0.4f, -0.58f});
  h.CubicTo({0.34f, -0.64f}, {0.27f, -0.72f}, {0.28f, -0.85f});
  h.CubicTo({0.3f, -1.0f}, {0.22f, -1.16f}, {0, -1.15f});
  h.Close();
  pen.FillOutlined(h.Oriented(), hair, 0.7f);
}

void DrawJackHair(const Pen& pen) {
  const Color hair = Rgb(0xA8652E);
  Path h;
  h.MoveTo({-0.2f, -1.0f});
  h.CubicTo({-0.3f, -0.9f}, {-0.3f, -0.76f}, {-0.24f, -0.7f});
  h.CubicTo({-0.2f, -0.74f}, {-0.19f, -0.84f}, {-0.18f, -0.9f});
  h.LineTo({0.18f, -0.9f});
  h.CubicTo({0.19f, -0.84f}, {0.2f, -0.74f}, {0.24f, -0.7f});
  h.CubicTo({0.3f, -0.76f}, {0.3f, -0.9f}, {0.2f, -1.0f});
  h.Close();
  pen.FillOutlined(h.Oriented(), hair, 0.7f);
}

void DrawJackCap(const Pen& pen, const CardStyle& style, const CourtDress& dress) {
  Path cap;
  cap.MoveTo({-0.26f, -1.0f});
  cap.CubicTo({-0.3f, -1.2f}, {0.1f, -1.26f}, {0.3f, -1.12f});
  cap.CubicTo({0.34f, -1.08f}, {0.3f, -1.02f}, {0.24f, -1.0f});
  cap.Close();
  pen.FillOutlined(cap.Oriented(), pen.Gradient(-1.24f, -1.0f, dress.robe, dress.robeShade), 0.8f);
  Path band;
  band.AddRoundedRect(-0.25f, -1.05f, 0.5f, 0.07f, 0.03f);
  pen.FillOutlined(band, style.gold, 0.6f);
  // A feather sweeping back.
  Path feather;
  feather.MoveTo({-0.12f, -1.16f});
  feather.CubicTo({-0.26f, -1.34f}, {-0.42f, -1.36f}, {-0.54f, -1.3f});
  feather.CubicTo({-0.4f, -1.26f}, {-0.28f, -1.18f}, {-0.2f, -1.08f});
  feather.Close();
  pen.FillOutlined(feather.Oriented(), dress.trim, 0.6f);
}

// What each figure holds beside its head.
void DrawAttribute(const Pen& pen, const CardStyle& style, const CourtDress& dress, int rank) {
  if (rank == kKing) {
    Path blade;
    blade.AddPolygon({{0.6f, -0.3f}, {0.66f, -0.3f}, {0.66f, -1.12f}, {0.63f, -1.2f}, {0.6f, -1.12f}});
    pen.FillOutlined(blade.Oriented(), pen.Gradient(-1.2f, -0.3f, Rgb(0xF2F4F7), Rgb(0xAEB6C2)), 0.6f);
    Path guard;
    guard.AddRoundedRect(0.5f, -0.34f, 0.26f, 0.05f, 0.02f);
    pen.FillOutlined(guard, style.gold, 0.6f);
    Path grip;
    grip.AddRect(0.605f, -0.29f, 0.05f, 0.15f);
    pen.FillOutlined(grip, style.goldShade, 0.6f);
  } else if (rank == kQueen) {
    Path stem;
    stem.MoveTo({0.6f, -0.3f}).CubicTo({0.58f, -0.5f}, {0.64f, -0.66f}, {0.6f, -0.86f});
    pen.canvas.Stroke(stem, Rgb(0x2F7A3A), 0.035f, pen.m);
    Path leaf;
    leaf.MoveTo({0.6f, -0.55f}).QuadTo({0.74f, -0.62f}, {0.78f, -0.52f}).QuadTo({0.68f, -0.5f}, {0.6f, -0.55f});
    pen.FillOutlined(leaf.Oriented(), Rgb(0x3C9A4A), 0.5f);
    for (int i = 0; i < 6; ++i) {
      const float a = i * kPi / 3;
      Path petal;
      petal.AddCircle(0.6f + 0.075f * std::cos(a), -0.92f + 0.075f * std::sin(a), 0.06f);
      pen.FillOutlined(petal, dress.robe, 0.5f);
    }
    Path heart;
    heart.AddCircle(0.6f, -0.92f, 0.045f);
    pen.Fill(heart, style.gold);
  } else {
    Path staff;
    staff.AddRect(0.6f, -1.1f, 0.05f, 1.15f);
    pen.FillOutlined(staff, Rgb(0x8A5A2E), 0.6f);
    Path head;
    head.AddPolygon({{0.625f, -1.34f}, {0.69f, -1.18f}, {0.625f, -1.1f}, {0.56f, -1.18f}});
    pen.FillOutlined(head.Oriented(), pen.Gradient(-1.34f, -1.1f, Rgb(0xF2F4F7), Rgb(0xAEB6C2)), 0.6f);
  }
}

}  // namespace

void DrawCourtHalf(Canvas& canvas, const CardStyle& style, Suit suit, int rank, const Affine& m) {
  const Pen pen{canvas, m, style.lineArt, 0.022f};
  const CourtDress& dress = style.Dress(suit);
  if (rank == kJack) DrawAttribute(pen, style, dress, rank);
  if (rank == kQueen) DrawQueenHair(pen);
  DrawRobe(pen, style, suit);
  DrawRuff(pen, Rgb(0xFBFAF5));
  DrawFace(pen, style, rank);
  if (rank == kKing) {
    DrawKingHair(pen);
    DrawCrown(pen, style, dress, false);
  } else if (rank == kQueen) {
    DrawCrown(pen, style, dress, true);
  } else {
    DrawJackHair(pen);
    DrawJackCap(pen, style, dress);
  }
  if (rank != kJack) DrawAttribute(pen, style, dress, rank);
  // The suit in the panel's free corner, as on printed court cards.
  canvas.Fill(SuitPath(suit), style.Ink(suit), m * Affine::Translate(0.76f, -1.2f) * Affine::Scaling(0.19f));
}

}  // namespace freecell::content
