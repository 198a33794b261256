#pragma once

#include <cstdint>
#include <string>

namespace freecell {

// One row of a new-deal pool.
struct NewDealData {
  std::int32_t ID = 0;
  std::string MapID;
  std::int32_t WinRate = 0;
  friend bool operator==(const NewDealData&, const NewDealData&) = default;
};

}  // namespace freecell
