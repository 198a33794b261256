#pragma once
// The two bits of plane geometry every cinematic lays its points out with.
// Angles are in degrees, counter-clockwise (y up), so a negative angle turns
// clockwise.
#include "engine/Geometry.h"

namespace freecell::cinematics {

class PhysicsUtils {
 public:
  // `v` turned about the origin by `degrees`.
  static engine::Vec2 RotateVector(engine::Vec2 v, float degrees);
  // The point `distance` away from `start` along `direction` (any length but zero).
  static engine::Vec2 PointAtDistance(engine::Vec2 start, engine::Vec2 direction, float distance);
  // Point `i` of `count` on the circle around `middle` through `start`, going
  // clockwise: at -(360 / count) * i degrees from `start`.
  static engine::Vec2 PointOnCircle(engine::Vec2 middle, engine::Vec2 start, int i, int count);
  static float ClockwiseStep(int count) { return -360.0f / static_cast<float>(count); }
};

}  // namespace freecell::cinematics
