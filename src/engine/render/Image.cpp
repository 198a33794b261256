/*
 * Keeps the pixels in one byte vector, with pixel (x, y) at (y * width + x) * 4. Reads outside the
 * picture give transparent black and writes there are ignored, so callers need not clip.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace freecell::engine {

// Negative sizes become 0, which gives an empty image.
Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      bytes_(static_cast<std::size_t>(width_) * height_ * 4) {
  for (std::size_t i = 0; i < bytes_.size(); i += 4) {
    bytes_[i] = fill.r;
    bytes_[i + 1] = fill.g;
    bytes_[i + 2] = fill.b;
    bytes_[i + 3] = fill.a;
  }
}

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = std::clamp(coverage, 0.0f, 1.0f) * (c.a / 255.0f);
  // Leaves the pixel untouched and keeps oa above zero for the division in mix.
  if (sa <= 0.0f) return;
  std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  const float da = p[3] / 255.0f;
  const float oa = sa + da * (1.0f - sa);
  auto mix = [&](std::uint8_t s, std::uint8_t d) {
    // Weights each colour by its alpha, then divides by the resulting alpha to stay
    // unpremultiplied. Opaque white at coverage 0.5 over opaque black gives 127.5, stored as 128;
    // over a transparent pixel the source colour comes through unchanged.
    const float v = (s * sa + d * da * (1.0f - sa)) / oa;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  p[3] = static_cast<std::uint8_t>(std::lround(oa * 255.0f));
}

void Image::Draw(const Image& src, int x, int y) {
  for (int sy = 0; sy < src.Height(); ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= height_) continue;
    for (int sx = 0; sx < src.Width(); ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= width_) continue;
      Blend(dx, dy, src.At(sx, sy));
    }
  }
}

}  // namespace freecell::engine
