#pragma once

#include <cstdint>
#include <string>

namespace freecell {

// One row of the rank table. Ids start at 0 and rise by one; ScoreRequire is
// the points needed to leave the rank, 0 on the last one.
struct RankData {
  std::int32_t Id = 0;
  std::string Title;
  std::int32_t ScoreRequire = 0;
  friend bool operator==(const RankData&, const RankData&) = default;
};

}  // namespace freecell
