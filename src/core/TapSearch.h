#pragma once
// Where a tapped card goes: the first candidate of a fixed chain of searches.

#include <optional>

#include "core/DeckData.h"
#include "core/StepData.h"

namespace freecell {

class TapSearch {
 public:
  // The move a tap on this card makes, or nothing when it has nowhere to go.
  // A column card prefers: a foundation; (alone in its column) the shortest
  // fitting column; the first fitting column after its own; the first free
  // cell; the first empty column after its own. A free-cell card prefers: a
  // foundation; the first fitting column; the first empty column; the next
  // empty free cell.
  static std::optional<StepData> FindTapMove(const DeckData& deck, const CardData& card);
};

}  // namespace freecell
