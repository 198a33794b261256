#pragma once
// The clock: twelve packs of cards at the hours of a dial, turning one hour
// clockwise six times, the cards of a pack trailing each other.
#include "cinematics/ShapeCinematic.h"

namespace freecell::cinematics {

class ClockCinematic final : public ShapeCinematic {
 public:
  static constexpr int kHours = 12;
  static constexpr int kTurns = 6;
  static constexpr float kTurnInterval = 0.4f;
  static constexpr float kTurnSeconds = 0.3f;
  static constexpr float kTrail = 0.02f;  // between the cards of a pack

  explicit ClockCinematic(CinematicManager& manager) : ShapeCinematic(manager, kHours) {}
  const char* Name() const override { return "clock"; }

 protected:
  ShapePoints Points(const CinematicLayout& layout) const override { return layout.Clock; }
  engine::Routine Travel() override;
};

}  // namespace freecell::cinematics
