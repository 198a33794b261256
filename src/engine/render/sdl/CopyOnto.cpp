#include "engine/render/sdl/CopyOnto.h"

#include <algorithm>
#include <cstring>

namespace freecell::engine::sdl {
namespace {

// Copied forward, a row whose target lies just past its source modulo 4 KiB
// makes each read wait on the write before it (4K aliasing: a full-width
// background copied three times slower); such a row is copied in blocks
// from its end, each block read before it is written.
void CopyRun(std::uint32_t* to, const std::uint32_t* from, std::size_t count) {
  constexpr std::uintptr_t kPage = 4096, kNear = 512;
  constexpr std::size_t kBlock = 64;  // texels: 256 bytes
  const std::uintptr_t gap = (reinterpret_cast<std::uintptr_t>(to) - reinterpret_cast<std::uintptr_t>(from)) % kPage;
  if (gap >= kNear || count <= kBlock) {
    std::memcpy(to, from, count * sizeof(std::uint32_t));
    return;
  }
  for (std::size_t end = count; end > 0;) {
    const std::size_t start = end > kBlock ? end - kBlock : 0;
    std::memcpy(to + start, from + start, (end - start) * sizeof(std::uint32_t));
    end = start;
  }
}

}  // namespace

OpaqueRuns FindOpaqueRuns(const std::uint32_t* pixels, int pitch, int w, int h) {
  OpaqueRuns runs;
  runs.w = w;
  runs.h = h;
  runs.rows.resize(static_cast<std::size_t>(std::max(h, 0)));
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    std::pair<int, int> best{0, 0};
    for (int x = 0; x < w;) {
      if (row[x] < 0xFF000000u) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < w && row[x] >= 0xFF000000u) ++x;
      if (x - first > best.second - best.first) best = {first, x};
    }
    runs.rows[static_cast<std::size_t>(y)] = best;
    runs.opaque += static_cast<std::size_t>(best.second - best.first);
  }
  return runs;
}

void CopyOnto(const std::uint32_t* pixels, int pitch, const OpaqueRuns& runs, int x, int y, const Screen32& screen,
              PixelBox clip) {
  const int x0 = std::max({clip.x, 0, x}), x1 = std::min({clip.x + clip.w, screen.w, x + runs.w});
  const int y0 = std::max({clip.y, 0, y}), y1 = std::min({clip.y + clip.h, screen.h, y + runs.h});
  if (x0 >= x1 || y0 >= y1) return;
  const bool alpha = screen.alpha;
  // Texel columns [a, b) of the part land on the screen.
  const int a = x0 - x, b = x1 - x;
  for (int row = y0 - y; row < y1 - y; ++row) {
    const std::uint32_t* in = pixels + static_cast<std::ptrdiff_t>(row) * pitch;
    std::uint32_t* out = screen.pixels + static_cast<std::ptrdiff_t>(row + y) * screen.pitch + x;
    const auto [first, end] = runs.rows[static_cast<std::size_t>(row)];
    const int runA = std::clamp(first, a, b), runB = std::clamp(end, runA, b);
    for (int u = a; u < runA; ++u) out[u] = BlendPlain(in[u], out[u], alpha);
    CopyRun(out + runA, in + runA, static_cast<std::size_t>(runB - runA));
    for (int u = runB; u < b; ++u) out[u] = BlendPlain(in[u], out[u], alpha);
  }
}

}  // namespace freecell::engine::sdl
