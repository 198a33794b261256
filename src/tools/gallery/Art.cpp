/*
 * Computes pictures pixel by pixel from their arguments alone. RoundedRect takes both its soft
 * edge and its border from one signed distance, while Gradient blends row by row and darkens away
 * from the centre.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>

namespace freecell::gallery {

using engine::Image;

namespace {

// Signed distance from the rounded rectangle's edge (negative inside).
float RoundedDistance(float x, float y, float w, float h, float r) {
  const float qx = std::abs(x - w / 2) - (w / 2 - r);
  const float qy = std::abs(y - h / 2) - (h / 2 - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

Image RoundedRect(int width, int height, float radius, Color fill, Color border, float borderWidth) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = RoundedDistance(x + 0.5f, y + 0.5f, static_cast<float>(width), static_cast<float>(height), radius);
      // Coverage falls over one pixel around the edge: d = -0.5 gives 1, 0 gives 0.5 and 0.5 gives
      // 0.
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      Color c = fill;
      if (borderWidth > 0.0f) {
        // The same ramp moved inward: with a border of 5, d = -2 gives 0, all border, and d = -6
        // gives 1, all fill.
        const float inner = std::clamp(0.5f - (d + borderWidth), 0.0f, 1.0f);
        c = Lerp(border, fill, inner);
      }
      image.Set(x, y, c.WithAlpha(static_cast<std::uint8_t>(std::lround(c.a * cover))));
    }
  }
  return image;
}

Image Gradient(int width, int height, Color top, Color bottom) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    const Color row = Lerp(top, bottom, static_cast<float>(y) / std::max(1, height - 1));
    for (int x = 0; x < width; ++x) {
      const float dx = (x + 0.5f) / width - 0.5f, dy = (y + 0.5f) / height - 0.5f;
      // The centre keeps its full colour; the extreme corners approach 1 - 0.5 * 0.5 = 0.75.
      const float shade = 1.0f - 0.5f * (dx * dx + dy * dy);
      image.Set(x, y, {static_cast<std::uint8_t>(row.r * shade), static_cast<std::uint8_t>(row.g * shade),
                       static_cast<std::uint8_t>(row.b * shade), 255});
    }
  }
  return image;
}

}  // namespace freecell::gallery
