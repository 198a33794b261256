#pragma once
// The leaderboard's list rules, free of the network so they can be checked
// case by case:
//   MergeScore  a new score of the player goes into the loaded list
//   Rows        the rows shown: best first, the player's own row marked, and
//               the player put in tenth place (rank -1) when not among them;
//               with fewer rows than that, at the end.

#include <cstdint>
#include <string>
#include <vector>

#include "config/LeaderboardData.h"
#include "services/online/LeaderboardRecords.h"

namespace freecell::services::LeaderboardView {

inline constexpr std::size_t kLoaded = 10;      // a load brings the ten best
inline constexpr std::size_t kKeptAfterUpdate = 11;
inline constexpr std::size_t kMineRowIndex = 9;  // the tenth row

struct Player {
  std::string IdUser;
  std::string UserName;
  std::int32_t ScoreLeaderboard = 0;
};

// True when the score must be written online. The list ends sorted, best
// first, with at most 11 entries.
bool MergeScore(std::vector<bestScoreUnit>& loaded, const Player& player, std::int32_t score);

// The player's own entry is raised to ScoreLeaderboard when below it.
std::vector<LeaderboardData> Rows(std::vector<bestScoreUnit>& loaded, const Player& player);

// Best first; equal scores keep their order.
void SortBestFirst(std::vector<bestScoreUnit>& loaded);

}  // namespace freecell::services::LeaderboardView
