/*
 * Builds new images from a source and leaves the source untouched. Resize sums, for each target
 * pixel, the source area under it, while the others copy or scale pixels one for one.
 */
#include "content/raster/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace freecell::content {

engine::Image Resize(const engine::Image& src, int width, int height) {
  engine::Image out(width, height);
  if (src.Empty() || out.Empty()) return out;
  // sx is source pixels per target pixel. Going from 3 wide to 2 makes it 1.5, so target 0 takes
  // all of source 0 and half of source 1.
  const double sx = static_cast<double>(src.Width()) / width;
  const double sy = static_cast<double>(src.Height()) / height;
  for (int y = 0; y < height; ++y) {
    const double fy0 = y * sy, fy1 = (y + 1) * sy;
    for (int x = 0; x < width; ++x) {
      const double fx0 = x * sx, fx1 = (x + 1) * sx;
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      for (int iy = static_cast<int>(fy0); iy < std::min(src.Height(), static_cast<int>(std::ceil(fy1))); ++iy) {
        const double wy = std::min<double>(iy + 1, fy1) - std::max<double>(iy, fy0);
        if (wy <= 0) continue;
        for (int ix = static_cast<int>(fx0); ix < std::min(src.Width(), static_cast<int>(std::ceil(fx1))); ++ix) {
          const double wx = std::min<double>(ix + 1, fx1) - std::max<double>(ix, fx0);
          if (wx <= 0) continue;
          const double w = wx * wy;
          const Color c = src.At(ix, iy);
          // Colour is weighted by alpha, then divided by the summed alpha in ch. An opaque red
          // pixel averaged equally with a clear one stays fully red with alpha 128.
          const double ca = c.a / 255.0 * w;
          r += c.r * ca;
          g += c.g * ca;
          b += c.b * ca;
          a += ca;
          area += w;
        }
      }
      // A fully transparent area has no colour to recover and would divide by zero, so the pixel
      // stays as constructed.
      if (a <= 0 || area <= 0) continue;
      auto ch = [&](double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v / a), 0L, 255L)); };
      out.Set(x, y, {ch(r), ch(g), ch(b),
                     static_cast<std::uint8_t>(std::clamp(std::lround(a / area * 255.0), 0L, 255L))});
    }
  }
  return out;
}

engine::Image Crop(const engine::Image& src, int x, int y, int width, int height) {
  engine::Image out(width, height);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) out.Set(i, j, src.At(x + i, y + j));
  return out;
}

engine::Image Rotated180(const engine::Image& src) {
  engine::Image out(src.Width(), src.Height());
  for (int y = 0; y < src.Height(); ++y)
    for (int x = 0; x < src.Width(); ++x)
      out.Set(src.Width() - 1 - x, src.Height() - 1 - y, src.At(x, y));
  return out;
}

// Works on four bytes per pixel; 255 leaves a channel unchanged and other values round down, so
// 200 tinted by 128 is 100. Alpha is scaled too.
engine::Image Tinted(const engine::Image& src, Color tint) {
  engine::Image out = src;
  auto& bytes = out.Bytes();
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    bytes[i] = static_cast<std::uint8_t>(bytes[i] * tint.r / 255);
    bytes[i + 1] = static_cast<std::uint8_t>(bytes[i + 1] * tint.g / 255);
    bytes[i + 2] = static_cast<std::uint8_t>(bytes[i + 2] * tint.b / 255);
    bytes[i + 3] = static_cast<std::uint8_t>(bytes[i + 3] * tint.a / 255);
  }
  return out;
}

}  // namespace freecell::content
