#pragma once

#include <cstdint>

namespace freecell {

// One row of the level table: the experience needed to rise from level
// LevelId - 1 to LevelId.
struct LevelUserData {
  std::int32_t LevelId = 0;
  std::int32_t RequireXP = 0;
  friend bool operator==(const LevelUserData&, const LevelUserData&) = default;
};

}  // namespace freecell
