#pragma once
// The software renderer's screen as 32-bit pixels, for drawing into it
// directly where SDL would take far longer (turned pictures, mostly opaque
// ones), and SDL's own blending sums, so that the pixels come out as SDL's
// blits make them. Internal to src/engine.
#include <cstdint>

#include "base/Color.h"

namespace freecell::engine::sdl {

// XRGB (the top byte ignored) or ARGB pixels, `pitch` pixels a row.
struct Screen32 {
  std::uint32_t* pixels = nullptr;
  int pitch = 0, w = 0, h = 0;
  bool alpha = false;  // ARGB: the alpha channel is blended too
};

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// One pixel blended as SDL blits a picture without colour or alpha
// modulation, and with (these differ in their rounding).
std::uint32_t BlendPlain(std::uint32_t source, std::uint32_t target, bool alpha);
std::uint32_t BlendTinted(std::uint32_t source, std::uint32_t target, Color tint, bool alpha);

}  // namespace freecell::engine::sdl
