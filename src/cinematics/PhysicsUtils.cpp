/*
 * Turns, steps and circle points as plain functions without state; PointOnCircle builds on
 * RotateVector.
 */
#include "cinematics/PhysicsUtils.h"

#include <cmath>
#include <numbers>

namespace freecell::cinematics {


Vec2 PhysicsUtils::RotateVector(Vec2 v, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 PhysicsUtils::PointAtDistance(Vec2 start, Vec2 direction, float distance) {
  const float length = direction.Length();
  // Without a direction there is nowhere to go, and the division below would be by zero.
  if (length == 0.0f) return start;
  return start + direction * (distance / length);
}

Vec2 PhysicsUtils::PointOnCircle(Vec2 middle, Vec2 start, int i, int count) {
  // For 12 points the step is -30 degrees, so point 3 is at -90: a start straight above the middle
  // lands to its right.
  return middle + RotateVector(start - middle, ClockwiseStep(count) * static_cast<float>(i));
}

}  // namespace freecell::cinematics
