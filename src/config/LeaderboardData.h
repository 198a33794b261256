#pragma once

#include <cstdint>
#include <string>

namespace freecell {

// One leaderboard row as shown to the player.
struct LeaderboardData {
  bool IsMine = false;
  std::int32_t Rank = 0;
  std::string Name;
  std::int32_t Score = 0;
  friend bool operator==(const LeaderboardData&, const LeaderboardData&) = default;
};

}  // namespace freecell
