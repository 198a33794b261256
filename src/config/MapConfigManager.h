#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/MapData.h"

namespace freecell {

// The deal table.
struct MapConfigManager {
  std::vector<MapData> ListMapData;
  std::int32_t MaxLevelMap = 10000;  // highest deal number the deal-number entry accepts

  // The first row with that deal number.
  std::optional<MapData> GetMapWithLevel(std::int32_t level) const {
    for (const MapData& row : ListMapData) {
      if (row.Level == level) return row;
    }
    return std::nullopt;
  }
};

}  // namespace freecell
