#pragma once

#include <cstdint>

namespace freecell {

// One skill-tier entry: tier id 1..5 and an accumulated score.
struct TierData {
  std::int32_t Id = 0;
  float Score = 0.0f;
  friend bool operator==(const TierData&, const TierData&) = default;
};

}  // namespace freecell
