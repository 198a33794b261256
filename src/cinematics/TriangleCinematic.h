#pragma once
// The triangle: the cards gather in packs on the three corners of an
// upright triangle and hop clockwise from corner to corner three times.
#include "cinematics/ShapeCinematic.h"

namespace freecell::cinematics {

class TriangleCinematic final : public ShapeCinematic {
 public:
  static constexpr int kCorners = 3;

  explicit TriangleCinematic(CinematicManager& manager) : ShapeCinematic(manager, kCorners) {}
  const char* Name() const override { return "triangle"; }

 protected:
  ShapePoints Points(const CinematicLayout& layout) const override;
};

}  // namespace freecell::cinematics
