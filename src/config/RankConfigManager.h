#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/RankData.h"

namespace freecell {

// The rank table.
struct RankConfigManager {
  std::vector<RankData> ListRankData;

  // The first row with that id.
  std::optional<RankData> GetRankWithId(std::int32_t id) const {
    for (const RankData& row : ListRankData) {
      if (row.Id == id) return row;
    }
    return std::nullopt;
  }
};

}  // namespace freecell
