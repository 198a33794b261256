#pragma once
// The two bits of plane geometry every cinematic lays its points out with.
// Angles are in degrees, counter-clockwise (y up), so a negative angle turns
// clockwise.
#include "base/Geometry.h"

namespace freecell::cinematics {

class PhysicsUtils {
 public:
  // `v` turned about the origin by `degrees`.
  static Vec2 RotateVector(Vec2 v, float degrees);
  // The point `distance` away from `start` along `direction` (any length but zero).
  static Vec2 PointAtDistance(Vec2 start, Vec2 direction, float distance);
  // Point `i` of `count` on the circle around `middle` through `start`, going
  // clockwise: at -(360 / count) * i degrees from `start`.
  static Vec2 PointOnCircle(Vec2 middle, Vec2 start, int i, int count);
  static float ClockwiseStep(int count) { return -360.0f / static_cast<float>(count); }
};

}  // namespace freecell::cinematics
