#pragma once
// Source-over compositing of straight-alpha pixels, written for the inner
// loops of the rasteriser (no rounding calls, fast paths for opaque pixels).

#include <cstdint>

#include "engine/render/Image.h"

namespace freecell::content {

inline void BlendPixel(std::uint8_t* p, Color c, float coverage) {
  const float sa = coverage * (c.a * (1.0f / 255.0f));
  if (sa <= 0.0f) return;
  if (sa >= 0.999f) {
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = 255;
    return;
  }
  const float da = p[3] * (1.0f / 255.0f);
  const float oa = sa + da * (1.0f - sa);
  const float ks = sa / oa, kd = 1.0f - ks;
  p[0] = static_cast<std::uint8_t>(c.r * ks + p[0] * kd + 0.5f);
  p[1] = static_cast<std::uint8_t>(c.g * ks + p[1] * kd + 0.5f);
  p[2] = static_cast<std::uint8_t>(c.b * ks + p[2] * kd + 0.5f);
  p[3] = static_cast<std::uint8_t>(oa * 255.0f + 0.5f);
}

}  // namespace freecell::content
