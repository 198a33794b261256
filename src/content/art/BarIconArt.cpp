/*
 * Draws the white glyphs of the bar buttons. DrawBarIcon makes the image and a Canvas, then passes
 * one glyph function the transform from the 128 grid to the requested size. The glyph functions
 * keep no state and build their shapes from paths in grid units.
 */
#include "content/art/BarIconArt.h"

#include <cmath>
#include <vector>

#include "content/raster/Canvas.h"

namespace freecell::content {
namespace {

const Color kInk = Rgb(0xFFFFFF);

// All glyphs are drawn on a 128 grid and scaled to the requested size.
void Undo(Canvas& c, const Affine& m) {
  Path arc;
  const int steps = 40;
  for (int i = 0; i <= steps; ++i) {
    // Runs from 189 to -54 degrees. The sine is subtracted below because y grows downwards, so the
    // stroke starts near (26, 76) and ends near (86, 101).
    const float a = kPi * (1.05f - 1.35f * i / steps);  // from the left, over the top, down the right
    const Vec2 p{64 + 38 * std::cos(a), 70 - 38 * std::sin(a)};
    if (i == 0) arc.MoveTo(p);
    else arc.LineTo(p);
  }
  c.Stroke(arc, kInk, 14, m);
  Path head;
  head.AddPolygon({{4, 72}, {50, 72}, {27, 104}});
  // The shift by -10 puts the head at y 62 to 94, over the start of the arc.
  c.Fill(head.Oriented(), kInk, m * Affine::Translate(0, -10));
}

void Hint(Canvas& c, const Affine& m) {
  Path bulb;
  bulb.MoveTo({64, 14});
  bulb.CubicTo({88, 14}, {102, 32}, {102, 52});
  bulb.CubicTo({102, 70}, {86, 78}, {82, 92});
  bulb.LineTo({46, 92});
  bulb.CubicTo({42, 78}, {26, 70}, {26, 52});
  bulb.CubicTo({26, 32}, {40, 14}, {64, 14});
  bulb.Close();
  c.Fill(bulb.Oriented(), kInk, m);
  Path shine;
  shine.MoveTo({46, 46}).QuadTo({48, 32}, {62, 28});
  c.Stroke(shine, Rgb(0x000000, 90), 6, m);
  Path base;
  base.AddRoundedRect(46, 98, 36, 9, 4).AddRoundedRect(50, 111, 28, 9, 4);
  c.Fill(base, kInk, m);
}

void Settings(Canvas& c, const Affine& m) {
  std::vector<Vec2> gear;
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    // Each tooth takes four points 11.25 degrees apart, two at radius 54 and two at 42, so 8 teeth
    // make 32 points.
    const float a = 2 * kPi * (i + 0.5f) / (teeth * 4);
    const float r = (i % 4 < 2) ? 54.0f : 42.0f;
    gear.push_back({64 + r * std::cos(a), 64 + r * std::sin(a)});
  }
  Path p;
  p.AddPolygon(gear);
  p = p.Oriented();
  // Added after Oriented(), which therefore leaves the hole's direction alone; the ring in Play is
  // cut with the same flag.
  p.AddCircle(64, 64, 18, true);
  c.Fill(p, kInk, m);
}

void Play(Canvas& c, const Affine& m) {
  Path ring;
  ring.AddCircle(64, 64, 54).AddCircle(64, 64, 44, true);
  c.Fill(ring, kInk, m);
  Path tri;
  // The corners average to about (64.7, 64), so the triangle looks centred in the ring.
  tri.AddPolygon({{52, 40}, {90, 64}, {52, 88}});
  c.Fill(tri.Oriented(), kInk, m);
}

void Goals(Canvas& c, const Affine& m) {
  Path cup;
  cup.MoveTo({32, 16}).LineTo({96, 16}).LineTo({96, 44});
  cup.CubicTo({96, 66}, {82, 80}, {64, 80});
  cup.CubicTo({46, 80}, {32, 66}, {32, 44});
  cup.Close();
  c.Fill(cup.Oriented(), kInk, m);
  for (float s : {-1.0f, 1.0f}) {
    Path handle;
    handle.MoveTo({64 + s * 32, 26}).CubicTo({64 + s * 56, 26}, {64 + s * 56, 58}, {64 + s * 28, 62});
    c.Stroke(handle, kInk, 9, m);
  }
  Path stem;
  // The stem starts at y 78, 2 units above the cup's lowest point at 80, so no gap shows between
  // them.
  stem.AddRect(57, 78, 14, 18);
  stem.AddRoundedRect(38, 96, 52, 12, 4).AddRoundedRect(30, 108, 68, 10, 4);
  c.Fill(stem, kInk, m);
}

}  // namespace

engine::Image DrawBarIcon(BarIcon icon, int size) {
  engine::Image img(size, size);
  Canvas c(img);
  const Affine m = Affine::Scaling(size / 128.0f);
  switch (icon) {
    case BarIcon::Undo: Undo(c, m); break;
    case BarIcon::Hint: Hint(c, m); break;
    case BarIcon::Settings: Settings(c, m); break;
    case BarIcon::Play: Play(c, m); break;
    case BarIcon::Goals: Goals(c, m); break;
  }
  return img;
}

}  // namespace freecell::content
