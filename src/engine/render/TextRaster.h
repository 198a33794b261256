#pragma once
// Lays out and rasterises text (colour tags, explicit line breaks, optional
// wrapping, per-line alignment) into a picture. Fonts are opened once per
// file and pixel size and kept; every use of the font library goes through
// one lock, so background loaders may rasterise text too.

#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/Image.h"

namespace freecell::engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string fontPath;   // empty: DefaultFontPath(bold)
  bool bold = false;
  int pixelSize = 32;
  Color color = Color::Black();
  TextAlign align = TextAlign::Left;
  int wrapWidth = 0;      // pixels; 0 keeps each line whole
  bool richText = true;   // honour <color=#RRGGBB> tags
};

// The picture of the text; empty for empty text or when the font cannot be
// opened (logged once per font).
Image RasterizeText(std::string_view text, const TextStyle& style);
// The size RasterizeText would produce, without drawing.
Vec2 MeasureText(std::string_view text, const TextStyle& style);

// Closes every cached font (before the font library shuts down).
void CloseCachedFonts();

}  // namespace freecell::engine
