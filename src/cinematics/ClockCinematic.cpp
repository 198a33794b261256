/*
 * Replaces the shape's default hops with whole-dial turns, using the base class's packs and
 * targets.
 */
#include "cinematics/ClockCinematic.h"

namespace freecell::cinematics {

engine::Routine ClockCinematic::Travel() {
  const int count = CardCount();
  const int pack = Pack(count);
  for (int turn = 1; turn <= kTurns; ++turn) {
    for (int i = 0; i < count; ++i) {
      // With 52 cards a pack is 4, so the longest delay is 0.06 s and a move ends at 0.36 s,
      // before the next turn at 0.4 s.
      MoveToTarget(i, PackOf(i, count) + turn, kTurnSeconds).SetDelay(static_cast<float>(i % pack) * kTrail);
    }
    co_await engine::Seconds{kTurnInterval};
  }
}

}  // namespace freecell::cinematics
