#pragma once
// The player-tier rules the deal table is designed against, copied from the game model so the
// tools can simulate players without it: the tier is the first tier holding the highest score,
// and leaving a game adds the deal's gain row (won) or loss row (not won) entry by entry.

#include <array>

#include "tools/dealgen/DealTable.h"

namespace freecell::tools {

struct PlayerTiers {
  std::array<float, kTierCount> Score{};  // ids 1..5 in order; a new player has all 0

  // CaculatePlayerTier: ties keep the earlier entry, so a new player is tier 1.
  int Tier() const {
    std::size_t best = 0;
    for (std::size_t k = 0; k < Score.size(); ++k) {
      if (Score[best] < Score[k]) best = k;
    }
    return static_cast<int>(best) + 1;
  }

  // AddGainTierCurrentMap / AddLossTierCurrentMap.
  void Leave(const MapData& deal, bool won) {
    const auto& row = won ? deal.ListTierGain : deal.ListTierLoss;
    for (std::size_t k = 0; k < Score.size() && k < row.size(); ++k) Score[k] += row[k].Score;
  }
};

}  // namespace freecell::tools
