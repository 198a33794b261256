#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/LevelUserData.h"

namespace freecell {

// The level table and the experience granted per game kind.
struct LevelUserConfigManager {
  std::vector<LevelUserData> ListLevelUserData;
  std::int32_t ExpNewDealAdd = 0;            // an ordinary deal
  std::int32_t ExpDailyChallengeAdd = 0;     // a daily challenge played for the first time
  std::int32_t ExpDailyChallengeOldAdd = 0;  // a daily challenge replayed

  // The first row with that LevelId.
  std::optional<LevelUserData> GetLevelUserData(std::int32_t levelId) const {
    for (const LevelUserData& row : ListLevelUserData) {
      if (row.LevelId == levelId) return row;
    }
    return std::nullopt;
  }
};

}  // namespace freecell
