#pragma once
// The vector drawing code's points and transforms are the game's own
// (base/Geometry.h); this adds the placing of unit-box shapes.

#include "base/Geometry.h"

namespace freecell::content {

// Places a shape drawn in a unit box centred on the origin at (cx, cy), `size` across.
inline Affine Place(float cx, float cy, float size, float radians = 0) {
  return Affine::Translate(cx, cy) * Affine::Rotation(radians) * Affine::Scaling(size);
}

}  // namespace freecell::content
