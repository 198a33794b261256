/*
 * Computes the colour a paint has at a point. For gradients, At reduces the position to one number
 * t along the gradient, and Sample finds the two stops around t and mixes them; outside the stops
 * the end colours continue. The stops have to be in ascending order, with at least one present.
 */
#include "content/raster/Paint.h"

#include <algorithm>
#include <cmath>

namespace freecell::content {
namespace {
std::uint8_t Lerp8(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(a + (b - a) * std::clamp(t, 0.0f, 1.0f) + 0.5f);
}
}  // namespace

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
  Paint p(Kind::Linear, std::move(stops));
  p.p0_ = from;
  p.p1_ = to;
  return p;
}

Paint Paint::Radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
  Paint p(Kind::Radial, std::move(stops));
  p.p0_ = centre;
  // The floor keeps At from dividing by zero.
  p.radius_ = std::max(radius, 1e-3f);
  return p;
}

Color Paint::At(float x, float y) const {
  switch (kind_) {
    case Kind::Solid:
      return stops_.front().color;
    case Kind::Linear: {
      const Vec2 d = p1_ - p0_;
      const float len2 = d.x * d.x + d.y * d.y;
      // Projects the point onto the line from p0_ to p1_; a zero-length gradient takes t = 0.
      const float t = len2 > 0 ? ((x - p0_.x) * d.x + (y - p0_.y) * d.y) / len2 : 0;
      return Sample(t);
    }
    case Kind::Radial:
      return Sample(Vec2{x - p0_.x, y - p0_.y}.Length() / radius_);
  }
  return {};
}

Color Paint::Sample(float t) const {
  if (t <= stops_.front().at) return stops_.front().color;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    // Two stops at the same place make a hard edge: with both at 0.5, t = 0.5 takes the first and
    // anything above starts from the second.
    if (t <= stops_[i].at) {
      const float span = stops_[i].at - stops_[i - 1].at;
      return Mix(stops_[i - 1].color, stops_[i].color,
                 span > 0 ? (t - stops_[i - 1].at) / span : 1.0f);
    }
  }
  return stops_.back().color;
}

Color Rgb(unsigned hex, std::uint8_t alpha) {
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
          static_cast<std::uint8_t>(hex), alpha};
}

Color Mix(Color a, Color b, float t) {
  return {Lerp8(a.r, b.r, t), Lerp8(a.g, b.g, t), Lerp8(a.b, b.b, t), Lerp8(a.a, b.a, t)};
}

Color WithAlpha(Color c, float alpha) {
  c.a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
  return c;
}

// The target shares c's alpha, so only the colour moves.
Color Lighten(Color c, float amount) {
  return Mix(c, {255, 255, 255, c.a}, amount);
}

Color Darken(Color c, float amount) {
  return Mix(c, {0, 0, 0, c.a}, amount);
}

}  // namespace freecell::content
