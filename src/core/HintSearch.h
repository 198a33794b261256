#pragma once
// The suggestions of a hint, in the order they are shown: free-cell cards that
// can go home, exposed column cards that can go home, then interleaved passes
// over column moves and over free-cell-to-column moves.

#include <vector>

#include "core/DeckData.h"
#include "core/StepData.h"

namespace freecell {

class HintSearch {
 public:
  // A pass stops once this many suggestions were attempted.
  static constexpr int kAttemptsPerPass = 5;

  // Appends HintData(idCard, targetLocation, idTarget) unless an equal entry exists.
  static bool AddStepHint(std::vector<HintData>& list, int idCard, int idTarget, CardLocation targetLocation);

  // Pass p visits every candidate's target number p; stops after the pass that
  // reaches kAttemptsPerPass attempts or leaves every candidate spent.
  static int InterleavedPass(const std::vector<StepData>& candidates, std::vector<HintData>& list);

  static std::vector<HintData> CollectHints(const DeckData& deck);
};

}  // namespace freecell
