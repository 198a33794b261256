/*
 * Converts between pixels, world units and canvas layout units, with the screen's height setting
 * the world scale.
 */
#include "engine/scene/Units.h"

#include <algorithm>

namespace freecell::engine {

// At least one pixel each way, so the divisions by scale below never meet zero.
ScreenMetrics::ScreenMetrics(int pixelWidth, int pixelHeight)
    : width_(std::max(1, pixelWidth)), height_(std::max(1, pixelHeight)) {}

Vec2 ScreenMetrics::PixelToWorld(Vec2 pixel) const {
  const float ppu = PixelsPerWorldUnit();
  return {(pixel.x - width_ / 2.0f) / ppu, (height_ / 2.0f - pixel.y) / ppu};
}

Vec2 ScreenMetrics::WorldToPixel(Vec2 world) const { return WorldToPixelTransform().Apply(world); }

Affine ScreenMetrics::WorldToPixelTransform() const {
  const float ppu = PixelsPerWorldUnit();
  return {ppu, 0, 0, -ppu, width_ / 2.0f, height_ / 2.0f};
}

// On a 1080 by 2400 screen the default references give 1 by width and 1.25 by height. Expand takes
// 1, for a canvas of 1080 by 2400; MatchByShape takes 1.25, for 864 by 1920.
float CanvasScaler::ScaleFactor(const ScreenMetrics& screen) const {
  const Vec2 ref = Reference(screen);
  const float byWidth = screen.PixelWidth() / ref.x;
  const float byHeight = screen.PixelHeight() / ref.y;
  if (mode == Mode::MatchByShape) return screen.IsPortrait() ? byHeight : byWidth;
  return std::min(byWidth, byHeight);
}

Vec2 CanvasScaler::CanvasSize(const ScreenMetrics& screen) const {
  const float factor = ScaleFactor(screen);
  return {screen.PixelWidth() / factor, screen.PixelHeight() / factor};
}

}  // namespace freecell::engine
