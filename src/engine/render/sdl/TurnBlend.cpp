#include "engine/render/sdl/TurnBlend.h"

#include <algorithm>

namespace freecell::engine::sdl {
namespace {

// Texel positions in 16.16 fixed point fit 32 bits below this.
constexpr int kLargestSide = 16384;

bool IsWhite(Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// `opaqueStays`: an opaque texel lands as it is (no tint).
template <bool opaqueStays, typename Blend>
void Walk(const std::vector<std::uint32_t>& padded, int w, int h, const Turn& turn, const Screen32& screen,
          PixelBox clip, Blend blend) {
  const int x0 = std::max({clip.x, 0, turn.x}), x1 = std::min({clip.x + clip.w, screen.w, turn.x + turn.box.w});
  const int y0 = std::max({clip.y, 0, turn.y}), y1 = std::min({clip.y + clip.h, screen.h, turn.y + turn.box.h});
  if (x0 >= x1 || y0 >= y1) return;
  const int pitch = w + 2;
  const std::uint32_t* origin = padded.data() + pitch + 1;
  const TurnWalk walk(w, h, turn.targetW, turn.targetH, turn.angle, turn.box, turn.mirrored);
  const std::int64_t stepU = walk.StepU(), stepV = walk.StepV();
  const auto stepU32 = static_cast<std::int32_t>(stepU), stepV32 = static_cast<std::int32_t>(stepV);
  for (int y = y0; y < y1; ++y) {
    const TurnRow r = walk.Row(y - turn.y);
    const int first = std::max(r.first, x0 - turn.x), end = std::min(r.end, x1 - turn.x);
    if (first >= end) continue;
    // Stepped from the row's own start, so that a clipped row reads the
    // texels the whole row would; in 32 bits (a third faster).
    auto u = static_cast<std::int32_t>(r.u + (first - r.first) * stepU);
    auto v = static_cast<std::int32_t>(r.v + (first - r.first) * stepV);
    std::uint32_t* out = screen.pixels + static_cast<std::ptrdiff_t>(y) * screen.pitch + turn.x;
    for (int x = first; x < end; ++x, u += stepU32, v += stepV32) {
      const std::uint32_t texel = origin[(v >> 16) * pitch + (u >> 16)];
      // Most texels of a card are opaque: written without reading the
      // screen (which is rarely in the cache), as the blitter does.
      if (texel >= 0xFF000000u && opaqueStays) {
        out[x] = texel;
      } else {
        out[x] = blend(texel, out[x]);
      }
    }
  }
}

}  // namespace

bool TurnOnto(const std::vector<std::uint32_t>& padded, int w, int h, const Turn& turn, Color tint,
              const Screen32& screen, PixelBox clip) {
  if (w <= 0 || h <= 0 || w >= kLargestSide || h >= kLargestSide ||
      padded.size() < static_cast<std::size_t>(w + 2) * static_cast<std::size_t>(h + 2)) {
    return false;
  }
  const bool alpha = screen.alpha;
  if (IsWhite(tint)) {
    Walk<true>(padded, w, h, turn, screen, clip,
               [alpha](std::uint32_t s, std::uint32_t d) { return BlendPlain(s, d, alpha); });
  } else {
    Walk<false>(padded, w, h, turn, screen, clip,
                [alpha, tint](std::uint32_t s, std::uint32_t d) { return BlendTinted(s, d, tint, alpha); });
  }
  return true;
}

}  // namespace freecell::engine::sdl
