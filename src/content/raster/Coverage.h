#pragma once
// Anti-aliased scan conversion: the exact area of each pixel a set of closed
// contours covers (signed-area accumulation, as in font rasterisers), and a
// blur for soft shadows.

#include <vector>

#include "content/raster/Path.h"

namespace freecell::content {

// Coverage 0..1 over the rectangle [x0, x0 + width) × [y0, y0 + height).
struct Mask {
  int x0 = 0, y0 = 0, width = 0, height = 0;
  std::vector<float> alpha;

  bool Empty() const { return width <= 0 || height <= 0; }
  float At(int x, int y) const {
    x -= x0;
    y -= y0;
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return alpha[static_cast<std::size_t>(y) * width + x];
  }
};

// Rasterises within [0, limitW) × [0, limitH); the mask covers the contours'
// bounds (grown by `margin` pixels, for blurring) clipped to that area.
Mask Rasterize(const std::vector<Contour>& contours, int limitW, int limitH, int margin = 0);

// Three box passes each way: close to a Gaussian of about `radius` pixels.
void Blur(Mask& mask, float radius);

}  // namespace freecell::content
