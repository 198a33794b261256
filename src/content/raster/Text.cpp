/*
 * Draws text by its visible ink rather than by font metrics. TextInk renders the line through the
 * engine and crops it to the box FindInk reports; the two draw functions place that crop on the
 * canvas and return the rectangle used. MaskOf and Grown turn such ink into coverage masks, for
 * effects such as an outline around letters.
 */
#include "content/raster/Text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "content/raster/Resample.h"

namespace freecell::content {

std::string FontPath(Typeface face) {
  const std::filesystem::path dir = std::filesystem::path(engine::DefaultFontPath()).parent_path();
  switch (face) {
    case Typeface::Sans:
      return engine::DefaultFontPath(false);
    case Typeface::SansBold:
      return engine::DefaultFontPath(true);
    case Typeface::SansCondensedBold:
      return (dir / "DejaVuSansCondensed-Bold.ttf").string();
    case Typeface::SerifBold:
      return (dir / "DejaVuSerif-Bold.ttf").string();
  }
  return engine::DefaultFontPath(true);
}

InkBox FindInk(const engine::Image& image) {
  int x0 = image.Width(), y0 = image.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Alpha of 8 or less doesn't count as ink, so faint fringes don't widen the box.
      if (image.At(x, y).a > 8) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
  }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

engine::Image TextInk(std::string_view utf8, Typeface face, float capHeight, Color color) {
  // DejaVu's capitals stand 0.73 of the em; render at that size, then crop.
  const int pixelSize = std::max(4, static_cast<int>(std::lround(capHeight / 0.73f)));
  engine::Image line = engine::RenderTextImage(FontPath(face), pixelSize, utf8, color);
  // When a face yields nothing, bold sans is tried before giving up.
  if (line.Empty() && face != Typeface::SansBold) {
    line = engine::RenderTextImage(FontPath(Typeface::SansBold), pixelSize, utf8, color);
  }
  const InkBox ink = FindInk(line);
  if (ink.Empty()) return {};
  return Crop(line, ink.x, ink.y, ink.width, ink.height);
}

// top is the ink's upper edge, not a baseline, so words with and without tall letters line up by
// their tops. Rotation happens before alignment and leaves the ink's size alone.
InkBox DrawText(Canvas& canvas, std::string_view utf8, Typeface face, float capHeight,
                Color color, float x, float top, Align align, bool rotated) {
  engine::Image ink = TextInk(utf8, face, capHeight, color);
  if (ink.Empty()) return {};
  if (rotated) ink = Rotated180(ink);
  float left = x;
  if (align == Align::Centre) left = x - ink.Width() * 0.5f;
  if (align == Align::Right) left = x - ink.Width();
  const int ix = static_cast<int>(std::lround(left)), iy = static_cast<int>(std::lround(top));
  canvas.DrawImage(ink, ix, iy);
  return {ix, iy, ink.Width(), ink.Height()};
}

InkBox DrawTextCentred(Canvas& canvas, std::string_view utf8, Typeface face, float capHeight,
                       Color color, float cx, float cy) {
  engine::Image ink = TextInk(utf8, face, capHeight, color);
  if (ink.Empty()) return {};
  // An odd width lands on a half pixel and rounds away from zero: 7 wide at cx = 10 gives 6.5,
  // drawn at 7.
  const int ix = static_cast<int>(std::lround(cx - ink.Width() * 0.5f));
  const int iy = static_cast<int>(std::lround(cy - ink.Height() * 0.5f));
  canvas.DrawImage(ink, ix, iy);
  return {ix, iy, ink.Width(), ink.Height()};
}

}  // namespace freecell::content

namespace freecell::content {

// Keeps only alpha, so the ink's colour has no effect.
Mask MaskOf(const engine::Image& ink, int x, int y) {
  Mask m{x, y, ink.Width(), ink.Height(), std::vector<float>(static_cast<std::size_t>(ink.Width()) * ink.Height())};
  for (int j = 0; j < ink.Height(); ++j)
    for (int i = 0; i < ink.Width(); ++i)
      m.alpha[static_cast<std::size_t>(j) * ink.Width() + i] = ink.At(i, j).a / 255.0f;
  return m;
}

Mask Grown(const Mask& mask, float radius) {
  // Radius 5 pads 12 pixels, while the blur of 3 below reaches 6, so the spread stays inside the
  // border.
  const int pad = static_cast<int>(std::ceil(radius * 2)) + 2;
  Mask g{mask.x0 - pad, mask.y0 - pad, mask.width + 2 * pad, mask.height + 2 * pad, {}};
  g.alpha.assign(static_cast<std::size_t>(g.width) * g.height, 0.0f);
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < mask.width; ++i)
      g.alpha[static_cast<std::size_t>(j + pad) * g.width + i + pad] = mask.alpha[static_cast<std::size_t>(j) * mask.width + i];
  // Below a radius of about 0.83 Blur does nothing. The factor 4 after it makes coverage from 0.25
  // up solid, which moves the edge outwards.
  Blur(g, radius * 0.6f);
  // Steepen the blurred edge back into a firm outline.
  for (float& a : g.alpha) a = std::clamp(a * 4.0f, 0.0f, 1.0f);
  return g;
}

}  // namespace freecell::content
