/*
 * Collects the moves a hint can show, in order of preference: foundation moves from cells, then
 * from columns, then moves onto columns from columns and finally from cells. Everything goes into
 * one list through AddStepHint, which drops repeats.
 */
#include "core/HintSearch.h"

#include <algorithm>

#include "core/BoardSearch.h"

namespace freecell {

bool HintSearch::AddStepHint(std::vector<HintData>& list, int idCard, int idTarget, CardLocation targetLocation) {
  const HintData hint(idCard, targetLocation, idTarget);
  if (std::find(list.begin(), list.end(), hint) != list.end()) return false;
  list.push_back(hint);
  return true;
}

// Takes the first target of each candidate, then the second of each, so one card with many targets
// does not crowd out the rest. Candidates A with columns 3 and 5 and B with column 1 give A-3,
// B-1, A-5 and return 3. Repeats count as attempts too, and the limit is tested only after a full
// pass, so the total can exceed it.
int HintSearch::InterleavedPass(const std::vector<StepData>& candidates, std::vector<HintData>& list) {
  int attempts = 0;
  for (std::size_t pass = 0;; ++pass) {
    bool anyLeft = false;
    for (const StepData& candidate : candidates) {
      if (pass >= candidate.ListPileCanMove.size()) continue;
      AddStepHint(list, candidate.IdCard, candidate.ListPileCanMove[pass], CardLocation::InPile);
      ++attempts;
      anyLeft = true;
    }
    if (!anyLeft || attempts >= kAttemptsPerPass) return attempts;
  }
}

std::vector<HintData> HintSearch::CollectHints(const DeckData& deck) {
  std::vector<HintData> list;
  for (const StepData& s : BoardSearch::RequestFindCardOnSlotToFoundation(deck)) {
    AddStepHint(list, s.IdCard, s.IdTarget, CardLocation::InFoundation);
  }
  for (const StepData& s : BoardSearch::RequestFindCardOnPileToMoveToFoundation(deck)) {
    AddStepHint(list, s.IdCard, s.IdTarget, CardLocation::InFoundation);
  }
  InterleavedPass(BoardSearch::RequestFindListCardCanMoveOnPile(deck), list);
  InterleavedPass(BoardSearch::RequestFindCardOnSlotToPileNotEmpty(deck), list);
  return list;
}

}  // namespace freecell
