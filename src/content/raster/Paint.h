#pragma once
// What fills a shape: one colour or a linear or radial gradient.

#include <vector>

#include "content/raster/Geometry.h"
#include "engine/render/Image.h"

namespace freecell::content {


struct GradientStop {
  float at;  // 0..1 along the gradient
  Color color;
};

class Paint {
 public:
  Paint(Color c) : kind_(Kind::Solid), stops_{{0, c}} {}  // NOLINT: a colour is a paint
  static Paint Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
  static Paint Radial(Vec2 centre, float radius, std::vector<GradientStop> stops);
  // A gradient between two colours, top to bottom of the span y0..y1.
  static Paint Vertical(float y0, float y1, Color top, Color bottom) {
    return Linear({0, y0}, {0, y1}, {{0, top}, {1, bottom}});
  }

  Color At(float x, float y) const;
  bool IsSolid() const { return kind_ == Kind::Solid; }

 private:
  enum class Kind { Solid, Linear, Radial };
  Paint(Kind k, std::vector<GradientStop> stops) : kind_(k), stops_(std::move(stops)) {}
  Color Sample(float t) const;

  Kind kind_;
  std::vector<GradientStop> stops_;
  Vec2 p0_{}, p1_{};
  float radius_ = 1;
};

// Colour helpers for designing palettes.
Color Rgb(unsigned hex, std::uint8_t alpha = 255);
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float alpha);
Color Lighten(Color c, float amount);  // towards white
Color Darken(Color c, float amount);   // towards black

}  // namespace freecell::content
