#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/TierData.h"

namespace freecell {

// One row of the deal table: a deal number, its file and its tier bookkeeping.
struct MapData {
  std::int32_t Level = 0;          // deal number 1..10000
  std::string MapId;               // deal file name under "Data/RandomDeal/"
  float WinRate = 0.0f;
  std::int32_t LevelTier = 0;      // skill tier 1..5 the deal is served to
  std::vector<TierData> ListTierWinrate;  // five entries, ids 1..5
  float AvgTries = 0.0f;
  std::vector<TierData> ListTierGain;     // five entries, ids 1..5
  std::vector<TierData> ListTierLoss;     // five entries, ids 1..5
  friend bool operator==(const MapData&, const MapData&) = default;
};

}  // namespace freecell
