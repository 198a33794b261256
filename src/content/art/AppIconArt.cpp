#include "content/art/AppIconArt.h"

#include <algorithm>
#include <cmath>

#include "content/art/CardFaceArt.h"

namespace freecell::content {

namespace {

constexpr Color kFelt{22, 110, 62, 255};
constexpr int kAceOfSpades = 0;
constexpr int kAceOfHearts = 2;

// Rounded-square coverage at the pixel centre, one pixel of smoothing.
float RoundedSquareCoverage(float x, float y, float size, float radius) {
  const float cx = std::clamp(x, radius, size - radius);
  const float cy = std::clamp(y, radius, size - radius);
  const float outside = std::hypot(x - cx, y - cy) - radius;
  return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

}  // namespace

engine::Image DrawAppIcon(int size) {
  engine::Image icon(size, size);
  const float s = static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      icon.Blend(x, y, kFelt, RoundedSquareCoverage(x + 0.5f, y + 0.5f, s, s * 0.18f));
    }
  }
  // Two cards side by side, the second a little lower, as dealt on the table.
  const int cardWidth = std::max(4, static_cast<int>(s * 0.46f));
  const engine::Image back = DrawCardFace(0, kAceOfSpades, cardWidth);
  const engine::Image front = DrawCardFace(0, kAceOfHearts, cardWidth);
  const int top = static_cast<int>(s * 0.5f - back.Height() * 0.55f);
  icon.Draw(back, static_cast<int>(s * 0.06f), top);
  icon.Draw(front, static_cast<int>(s * 0.48f), top + static_cast<int>(s * 0.1f));
  return icon;
}

}  // namespace freecell::content
