#pragma once
// The square: the cards gather in packs on the four corners of a square
// and hop clockwise from corner to corner three times.
#include "cinematics/ShapeCinematic.h"

namespace freecell::cinematics {

class SquareCinematic final : public ShapeCinematic {
 public:
  static constexpr int kCorners = 4;

  explicit SquareCinematic(CinematicManager& manager) : ShapeCinematic(manager, kCorners) {}
  const char* Name() const override { return "square"; }

 protected:
  ShapePoints Points(const CinematicLayout& layout) const override;
};

}  // namespace freecell::cinematics
