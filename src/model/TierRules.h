#pragma once
// The skill-tier rules, over a player's tier list (ids 1..5 in order) and the deal table's
// gain and loss rows. Pure, so the model and the deal generator's simulations apply the same
// arithmetic.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "config/MapData.h"
#include "config/TierData.h"

namespace freecell {

inline constexpr std::int32_t kTierCount = 5;

// The id of the first entry holding the highest score: ties keep the earlier entry, so a new
// player (every score 0) is in tier 1. Nothing for an empty list.
std::optional<std::int32_t> HighestTier(const std::vector<TierData>& tiers);

// The row a left deal adds: its gain row when won, its loss row otherwise.
const std::vector<TierData>& TierRowOnLeave(const MapData& deal, bool won);

// Adds `row` to `tiers` entry by entry, as far as both reach. Returns the number of entries
// added, so a caller can report a row shorter than the list.
std::size_t AddTierRow(std::vector<TierData>& tiers, const std::vector<TierData>& row);

}  // namespace freecell
