#pragma once
// The rotate: the cards fly one by one to the middle of the screen, each
// turning to its own angle, then drift outwards along their own up until
// they form a sunburst that spins. After a few seconds of spinning it ends.
#include "cinematics/Cinematic.h"

namespace freecell::engine {
class Node;
}

namespace freecell::cinematics {

class RotateCinematic final : public Cinematic {
 public:
  static constexpr float kGatherSeconds = 0.6f;
  static constexpr float kStartMoveSpeed = 350.0f;  // layout units per second
  static constexpr float kSlowestMoveSpeed = 150.0f;
  static constexpr float kSlowDown = 30.0f;        // per second, until the slowest
  // How long the sunburst spins before the cinematic ends itself.
  static constexpr float kSpinSeconds = 4.0f;

  using Cinematic::Cinematic;
  const char* Name() const override { return "rotate"; }
  engine::Routine Run() override;
  void End() override;

  // Card i of n turns to this many degrees on its way to the middle.
  static float GatherAngle(int i, int n) {
    return static_cast<float>(n - i + 1) / static_cast<float>(n) * 360.0f;
  }

 private:
  engine::Routine Drift(engine::Node* card);
};

}  // namespace freecell::cinematics
