#include "engine/render/sdl/ScreenPixels.h"

namespace freecell::engine::sdl {

// SDL's blitter for ARGB onto 32-bit RGB, per channel: (s * a >> 8) +
// (d * (255 - a) >> 8); the target's alpha as if the source's were opaque.
std::uint32_t BlendPlain(std::uint32_t source, std::uint32_t target, bool alpha) {
  const std::uint32_t a = source >> 24;
  if (a == 0) return target;
  // Opaque: the source as it is (an XRGB screen ignores the top byte).
  if (a == 255) return source;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t s = source >> shift & 0xFF, d = target >> shift & 0xFF;
    out |= ((s * a >> 8) + (d * (255 - a) >> 8)) << shift;
  }
  const std::uint32_t da = target >> 24;
  return out | (alpha ? ((255 * a >> 8) + (da * (255 - a) >> 8)) << 24 : target & 0xFF000000u);
}

// SDL's general blitter: the source modulated, premultiplied, then over.
std::uint32_t BlendTinted(std::uint32_t source, std::uint32_t target, Color tint, bool alpha) {
  const std::uint32_t sa = (source >> 24) * tint.a / 255;
  std::uint32_t sr = (source >> 16 & 0xFF) * tint.r / 255, sg = (source >> 8 & 0xFF) * tint.g / 255;
  std::uint32_t sb = (source & 0xFF) * tint.b / 255;
  if (sa < 255) {
    sr = sr * sa / 255;
    sg = sg * sa / 255;
    sb = sb * sa / 255;
  }
  const std::uint32_t keep = 255 - sa;
  const std::uint32_t dr = sr + keep * (target >> 16 & 0xFF) / 255, dg = sg + keep * (target >> 8 & 0xFF) / 255;
  const std::uint32_t db = sb + keep * (target & 0xFF) / 255;
  const std::uint32_t da = alpha ? sa + keep * (target >> 24) / 255 : 0;
  return da << 24 | dr << 16 | dg << 8 | db;
}

}  // namespace freecell::engine::sdl
