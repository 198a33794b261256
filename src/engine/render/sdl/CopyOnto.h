#pragma once
// Copying an upright picture at its own size onto a 32-bit screen, for the
// software renderer. SDL blends every texel of a picture with any
// transparency in it, and converts even an opaque one texel by texel from
// its channel order to the screen's; copying each row's run of opaque
// texels as it is and blending only the texels around it (a card's rounded
// corners) makes the same pixels several times faster.
//
//   const OpaqueRuns runs = FindOpaqueRuns(pixels, pitch, w, h);  // once
//   if (runs.MostlyOpaque()) CopyOnto(pixels, pitch, runs, x, y, screen, clip);
//
// Internal to src/engine.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/sdl/ScreenPixels.h"

namespace freecell::engine::sdl {

// The longest run of opaque texels in each row of a w x h ARGB part.
struct OpaqueRuns {
  int w = 0, h = 0;
  std::vector<std::pair<int, int>> rows;  // [first, end) in each row
  std::size_t opaque = 0;                 // texels in the runs

  // Worth copying: blending a texel by texel here is no faster than SDL.
  bool MostlyOpaque() const { return w > 0 && h > 0 && 2 * opaque >= static_cast<std::size_t>(w) * h; }
};

OpaqueRuns FindOpaqueRuns(const std::uint32_t* pixels, int pitch, int w, int h);

// The part (its top-left texel at `pixels`, `pitch` pixels a row) with its
// top-left corner at (x, y), inside `clip`, untinted.
void CopyOnto(const std::uint32_t* pixels, int pitch, const OpaqueRuns& runs, int x, int y, const Screen32& screen,
              PixelBox clip);

}  // namespace freecell::engine::sdl
