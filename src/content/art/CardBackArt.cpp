/*
 * Paints a complete card back into a new image, working from the outside in. DrawCardBack lays
 * down the card body, its outline and a gradient panel, then hands over to one of four pattern
 * painters and finishes with frame lines and a centre medallion. The painters share one colour set
 * per design and take sizes as fractions of the card width, so any width gives the same picture.
 * They run past the panel on purpose and rely on the clip set around the call.
 */
#include "content/art/CardBackArt.h"

#include <cmath>

#include "content/art/CardFaceArt.h"
#include "content/art/SuitShapes.h"
#include "content/raster/Canvas.h"

namespace freecell::content {
namespace {

struct BackColours {
  Color deep, mid, line, accent;
};

// Both diagonal families shift by h over the full height. Starting at -h lets the first line still
// reach the bottom left corner, and everything outside the panel is clipped.
void Lattice(Canvas& c, const BackColours& k, float w, float h) {
  const float step = w * 0.09f;
  Path lines;
  for (float d = -h; d < w + h; d += step) {
    lines.MoveTo({d, 0}).LineTo({d + h, h});
    lines.MoveTo({d, h}).LineTo({d + h, 0});
  }
  c.Stroke(lines, WithAlpha(k.line, 0.55f), w * 0.012f);
  Path dots;
  for (float y = 0; y < h + step; y += step) {
    for (float x = 0; x < w + step; x += step) {
      // The row number is recovered by rounding, because y is a running float sum. Odd rows move
      // half a step sideways, which staggers the dots.
      const float ox = (static_cast<int>(std::lround(y / step)) % 2) * step * 0.5f;
      dots.AddCircle(x + ox, y + step * 0.5f, w * 0.012f);
    }
  }
  c.Fill(dots, WithAlpha(k.accent, 0.7f));
}

void Rosettes(Canvas& c, const BackColours& k, float w, float h) {
  // At width 280 a step is 44.8 pixels and the ring radii are about 27, 18 and 9. Rows are only
  // half a step apart, so neighbouring rosettes overlap.
  const float step = w * 0.16f;
  for (float y = 0; y < h + step; y += step * 0.5f) {
    const bool odd = static_cast<int>(std::lround(y / (step * 0.5f))) % 2 == 1;
    for (float x = odd ? step * 0.5f : 0; x < w + step; x += step) {
      for (int ring = 3; ring >= 1; --ring) {
        Path circle;
        circle.AddCircle(x, y, step * 0.2f * ring);
        c.Stroke(circle, WithAlpha(ring == 3 ? k.accent : k.line, 0.5f), w * 0.008f);
      }
      Path dot;
      dot.AddCircle(x, y, w * 0.015f);
      c.Fill(dot, k.accent);
    }
  }
}

void Weave(Canvas& c, const BackColours& k, float w, float h) {
  const float band = w * 0.07f;
  // Pass 0 paints upright stripes and pass 1 level ones. They are separate translucent fills, so
  // the second blends over the first where they cross.
  for (int pass = 0; pass < 2; ++pass) {
    Path stripes;
    for (float v = -band; v < (pass ? h : w) + band; v += band * 2) {
      if (pass) stripes.AddRect(0, v, w, band * 0.5f);
      else stripes.AddRect(v, 0, band * 0.5f, h);
    }
    c.Fill(stripes, WithAlpha(pass ? k.line : k.accent, 0.28f));
  }
  Path fine;
  // The hairlines lean left by h on the way down, so starts must run on to w + h to cover the
  // bottom right corner.
  for (float v = 0; v < w + h; v += band * 0.5f) fine.MoveTo({v, 0}).LineTo({v - h, h});
  c.Stroke(fine, WithAlpha(k.line, 0.18f), w * 0.006f);
}

void Sunburst(Canvas& c, const BackColours& k, float w, float h) {
  const Vec2 centre{w * 0.5f, h * 0.5f};
  const int rays = 36;
  Path burst;
  // Taking every second of 36 sectors gives 18 wedges of 10 degrees with equal gaps. A radius of h
  // reaches past the corners, which lie about 0.86 w from the centre.
  for (int i = 0; i < rays; i += 2) {
    const float a0 = 2 * kPi * i / rays, a1 = 2 * kPi * (i + 1) / rays;
    const float r = h;
    burst.AddPolygon({centre, {centre.x + r * std::cos(a0), centre.y + r * std::sin(a0)},
                      {centre.x + r * std::cos(a1), centre.y + r * std::sin(a1)}});
  }
  c.Fill(burst.Oriented(), WithAlpha(k.line, 0.16f));
  for (int ring = 1; ring <= 6; ++ring) {
    Path circle;
    circle.AddCircle(centre.x, centre.y, w * 0.09f * ring);
    c.Stroke(circle, WithAlpha(k.accent, 0.35f), w * 0.006f);
  }
}

// The centre medallion: the four suits around a ring.
void Medallion(Canvas& c, const BackColours& k, float w, float h) {
  const float r = w * 0.2f;
  const Vec2 o{w * 0.5f, h * 0.5f};
  Path disc;
  disc.AddCircle(o.x, o.y, r);
  c.Shadow(disc, WithAlpha(Rgb(0x000000), 0.45f), w * 0.02f, {0, w * 0.008f});
  c.Fill(disc, Paint::Radial({o.x, o.y - r * 0.3f}, r * 1.2f, {{0, k.mid}, {1, k.deep}}));
  c.Stroke(disc, k.accent, w * 0.014f);
  Path inner;
  inner.AddCircle(o.x, o.y, r * 0.82f);
  c.Stroke(inner, WithAlpha(k.accent, 0.6f), w * 0.006f);
  for (int s = 0; s < 4; ++s) {
    // Angles start at the top and go clockwise, since y grows downwards: suit 0 is at the top, 1
    // right, 2 bottom and 3 left.
    const float a = -kPi / 2 + s * kPi / 2;
    c.Fill(SuitPath(static_cast<Suit>(s)), k.accent,
           Place(o.x + std::cos(a) * r * 0.47f, o.y + std::sin(a) * r * 0.47f, r * 0.42f));
  }
}

}  // namespace

engine::Image DrawCardBack(int id, int width) {
  static const BackColours kColours[kCardBackCount] = {
      {Rgb(0x123A7A), Rgb(0x2A64C0), Rgb(0x8FB6F0), Rgb(0xE9F0FF)},
      {Rgb(0x7A1020), Rgb(0xC22A3A), Rgb(0xF29AA2), Rgb(0xFFE9EC)},
      {Rgb(0x0F4D2E), Rgb(0x24885A), Rgb(0x9FE0BB), Rgb(0xEAFBF1)},
      {Rgb(0x0E1428), Rgb(0x253058), Rgb(0xC9A24A), Rgb(0xF0C860)},
  };
  // This must come before the table lookup, which has no bounds check of its own.
  if (id < 0 || id >= kCardBackCount) id = 0;
  const BackColours& k = kColours[id];
  const int height = static_cast<int>(std::lround(width * 1.4f));
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  engine::Image image(width, height);
  Canvas c(image);
  const Path card = CardShape(w, h);
  c.Fill(card, id == 3 ? Rgb(0x1A2038) : Rgb(0xFBFBF8));
  c.Stroke(Path().AddRoundedRect(w * 0.004f, w * 0.004f, w * 0.992f, h - w * 0.008f, w * 0.078f),
           Rgb(0x9A9A9A), std::max(1.0f, w / 150.0f));
  const float m = w * 0.055f;
  Path panel;
  panel.AddRoundedRect(m, m, w - 2 * m, h - 2 * m, w * 0.05f);
  c.Fill(panel, Paint::Radial({w * 0.5f, h * 0.45f}, h * 0.6f, {{0, k.mid}, {1, k.deep}}));
  // The clip is lifted again before the frame and the panel edge are stroked, so the edge keeps
  // its full line width.
  c.SetClip(panel);
  switch (id) {
    case 0: Lattice(c, k, w, h); break;
    case 1: Rosettes(c, k, w, h); break;
    case 2: Weave(c, k, w, h); break;
    default: Sunburst(c, k, w, h); break;
  }
  c.ClearClip();
  Path frame;
  const float f = m + w * 0.03f;
  frame.AddRoundedRect(f, f, w - 2 * f, h - 2 * f, w * 0.03f);
  c.Stroke(frame, WithAlpha(k.accent, 0.8f), w * 0.008f);
  c.Stroke(panel, Darken(k.deep, 0.3f), w * 0.008f);
  Medallion(c, k, w, h);
  return image;
}

}  // namespace freecell::content
