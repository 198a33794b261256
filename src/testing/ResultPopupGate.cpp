/*
 * Stands between the game controller and the real popups, so that showing and closing a result
 * drive the progression as well.
 */
#include "testing/ResultPopupGate.h"

namespace freecell {

void ResultPopupGate::ShowResult(int finalScore, const ResultData& result) {
  if (inner_) inner_->ShowResult(finalScore, result);
  if (progression_) progression_->RequestRecordWin(finalScore, result);
  resultOpen_ = true;
}

std::optional<RankData> ResultPopupGate::CloseResult() {
  if (!resultOpen_ || !progression_) return std::nullopt;
  // Cleared before the request, so a second close returns nullopt and does not grant the points
  // again.
  resultOpen_ = false;
  return progression_->RequestCloseResult();
}

}  // namespace freecell
