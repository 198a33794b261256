#pragma once

#include <cstdint>

namespace freecell {

// The result of one game; also the best result kept in the profile.
struct ResultData {
  std::int32_t PlayScore = 0;
  double Time = 0.0;  // seconds
  std::int32_t Moves = 0;

  friend bool operator==(const ResultData&, const ResultData&) = default;
};

}  // namespace freecell
