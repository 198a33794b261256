#pragma once
// A move that throws a winnable game away, found along the solver's own winning line: the line's
// first `from` moves (at least), then a card put into a free cell after which the position is
// proven lost. The board's screenshots and tests show the lost-game notice with it.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/DeckData.h"
#include "core/StepData.h"

namespace freecell::solver {

struct LosingLine {
  std::vector<StepData> winning;  // moves of a winning line, each position still winnable
  StepData losing;                // then this move loses
};

class LosingMove {
 public:
  // Nothing when the deal has no win, or no such move along its winning line.
  static std::optional<LosingLine> Find(const DeckData& deal, std::size_t from = 0);
};

}  // namespace freecell::solver
