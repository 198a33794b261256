#pragma once
// Drawing a turned part straight onto a 32-bit screen, for the software
// renderer. Turning into a box and letting SDL blit the box blends every
// pixel of it, the clear corners too, after writing them all once; this
// writes only the pixels the part covers, inside the clip, with the sums
// SDL's blitters use (so the picture is the box's, blitted, pixel for pixel).
//
//   TurnOnto(part, source.w, source.h, turn, tint, screen, clip);
//
// Internal to src/engine.
#include <cstdint>
#include <vector>

#include "base/Color.h"
#include "engine/render/sdl/ScreenPixels.h"
#include "engine/render/sdl/TurnPixels.h"

namespace freecell::engine::sdl {

// Where and how a part lands: stretched to targetW x targetH, turned
// clockwise by `angle` degrees (mirrored left to right first), the box
// around it (BoxAround) with its top-left corner at (x, y).
struct Turn {
  float targetW = 0, targetH = 0;
  double angle = 0;
  bool mirrored = false;
  int x = 0, y = 0;
  TurnBox box;
};

// The padded w x h ARGB part (CutPadded), turned and blended onto the
// screen inside `clip`, its colour and alpha multiplied by `tint`; false
// (nothing drawn) for a part 16384 texels or more a side.
bool TurnOnto(const std::vector<std::uint32_t>& padded, int w, int h, const Turn& turn, Color tint,
              const Screen32& screen, PixelBox clip);

}  // namespace freecell::engine::sdl
