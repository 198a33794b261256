#pragma once

#include <cstdint>

#include "base/Saturating.h"
#include "config/RankData.h"

namespace freecell {

// The player's rank and the points gathered inside it.
struct MineRankData {
  RankData Rank;
  std::int32_t CurrentProgress = 0;

  // Adds points; true when the rank's requirement was reached, the surplus
  // being carried. The last rank (requirement 0) takes no points.
  bool AddProgress(std::int32_t value) {
    if (Rank.ScoreRequire == 0) return false;
    CurrentProgress = SaturatingAdd(CurrentProgress, value);
    if (CurrentProgress < Rank.ScoreRequire) return false;
    CurrentProgress -= Rank.ScoreRequire;
    return true;
  }
};

}  // namespace freecell
