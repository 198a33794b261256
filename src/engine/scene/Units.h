#pragma once
// The three spaces and how they map:
//  - pixels: the renderer's output, origin top-left, y down;
//  - world units: an orthographic camera 10 units tall centred on the
//    screen, y up (tap distances and effect offsets are in these);
//  - layout units: the units of a canvas. A canvas is scaled so that its
//    reference rectangle (1080 x 1920 in portrait, 1920 x 1080 in
//    landscape) fits entirely on screen ("expand"): a taller phone gets
//    extra height, a tablet extra width, nothing is cut off.

#include "base/Geometry.h"

namespace freecell::engine {

class ScreenMetrics {
 public:
  static constexpr float kWorldUnitsTall = 10.0f;

  ScreenMetrics() = default;
  ScreenMetrics(int pixelWidth, int pixelHeight);

  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  bool IsPortrait() const { return height_ >= width_; }
  // Width over height, as a camera reports it.
  float Aspect() const { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }

  float PixelsPerWorldUnit() const { return height_ / kWorldUnitsTall; }
  Vec2 PixelToWorld(Vec2 pixel) const;
  Vec2 WorldToPixel(Vec2 world) const;
  // World space to pixels as a transform (for drawing).
  Affine WorldToPixelTransform() const;

 private:
  int width_ = 0;
  int height_ = 0;
};

// How a canvas fits its reference rectangle to the screen.
struct CanvasScaler {
  enum class Mode {
    Expand,         // the whole reference rectangle fits
    MatchByShape,   // portrait matches the height, landscape the width
  };

  Mode mode = Mode::Expand;
  Vec2 referencePortrait{1080.0f, 1920.0f};
  Vec2 referenceLandscape{1920.0f, 1080.0f};

  static CanvasScaler Expand() { return {}; }
  // The board background: fills the screen, matched by height in portrait
  // and by width in landscape.
  static CanvasScaler Background() { return {Mode::MatchByShape}; }

  Vec2 Reference(const ScreenMetrics& screen) const {
    return screen.IsPortrait() ? referencePortrait : referenceLandscape;
  }
  // Pixels per layout unit.
  float ScaleFactor(const ScreenMetrics& screen) const;
  // The canvas rectangle in layout units (the whole screen).
  Vec2 CanvasSize(const ScreenMetrics& screen) const;
};

}  // namespace freecell::engine
