/*
 * Picks the leading tier from a score list and applies a deal's score changes to it, matching
 * entries by position and not by Id.
 */
#include "model/TierRules.h"

#include <algorithm>

namespace freecell {

std::optional<std::int32_t> HighestTier(const std::vector<TierData>& tiers) {
  if (tiers.empty()) return std::nullopt;
  const TierData* best = &tiers.front();
  for (const TierData& entry : tiers) {
    // Strictly less, so scores 0, 7, 7 pick the second entry.
    if (best->Score < entry.Score) best = &entry;
  }
  return best->Id;
}

const std::vector<TierData>& TierRowOnLeave(const MapData& deal, bool won) {
  return won ? deal.ListTierGain : deal.ListTierLoss;
}

std::size_t AddTierRow(std::vector<TierData>& tiers, const std::vector<TierData>& row) {
  const std::size_t n = std::min(row.size(), tiers.size());
  for (std::size_t k = 0; k < n; ++k) tiers[k].Score += row[k].Score;
  return n;
}

}  // namespace freecell
