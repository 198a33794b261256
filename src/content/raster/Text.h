#pragma once
// Text as pictures: DejaVu glyphs through the engine, measured by their ink
// (not their line box) so that a rank sits exactly where the design puts it.

#include <string>
#include <string_view>

#include "content/raster/Canvas.h"
#include "engine/render/Image.h"

namespace freecell::content {

enum class Typeface { Sans, SansBold, SansCondensedBold, SerifBold };

std::string FontPath(Typeface face);

struct InkBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};
InkBox FindInk(const engine::Image& image);

// The text's ink, cropped, with capitals about `capHeight` pixels tall.
engine::Image TextInk(std::string_view utf8, Typeface face, float capHeight, Color color);

enum class Align { Left, Centre, Right };

// Draws the ink of `utf8` with its box's top at `top`, aligned on x;
// `rotated` turns it half a turn about its own centre (for bottom-right indices).
// Returns the ink box drawn (empty when nothing could be rendered).
InkBox DrawText(Canvas& canvas, std::string_view utf8, Typeface face, float capHeight,
                Color color, float x, float top, Align align = Align::Centre,
                bool rotated = false);

// As DrawText, centred on (cx, cy).
InkBox DrawTextCentred(Canvas& canvas, std::string_view utf8, Typeface face, float capHeight,
                       Color color, float cx, float cy);

}  // namespace freecell::content

namespace freecell::content {

// The ink's alpha as a coverage mask placed with its top-left at (x, y), so
// text can be filled with gradients, outlined or shadowed like any shape.
Mask MaskOf(const engine::Image& ink, int x, int y);
// The mask grown by `radius` pixels (a soft outline when filled behind).
Mask Grown(const Mask& mask, float radius);

}  // namespace freecell::content
