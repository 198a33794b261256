#pragma once
// A picture in memory: RGBA, 8 bits a channel, straight (not premultiplied)
// alpha, rows top to bottom. Generators draw into it; the renderer turns it
// into a texture; tests compare and save it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace freecell::engine {

class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = {0, 0, 0, 0});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  Color At(int x, int y) const;
  void Set(int x, int y, Color c);
  // Source-over blend of c onto the pixel, c.a scaled by coverage (0..1).
  void Blend(int x, int y, Color c, float coverage = 1.0f);
  // Draws src with its top-left corner at (x, y), blending, clipped to this image.
  void Draw(const Image& src, int x, int y);

  // Bytes in R, G, B, A order, Width() * 4 bytes a row.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// PNG files. Failures are logged and reported by the result.
bool SavePng(const Image& image, const std::string& path);
std::optional<Image> LoadPng(const std::string& path);

// Renders one line of UTF-8 text with a TrueType font, cropped to the
// font's line height and the text's advance. Empty image when the font
// cannot be opened (logged).
Image RenderTextImage(const std::string& fontPath, int pixelSize, std::string_view utf8,
                      Color color);

// The DejaVu fonts of fonts-dejavu-core at their Debian path, unless the
// environment variable FREECELL_FONT_DIR names another folder.
std::string DefaultFontPath(bool bold = false);

}  // namespace freecell::engine
