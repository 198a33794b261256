/*
 * Keeps the loaded scores in order and turns them into display rows. MergeScore changes the list
 * and reports whether to upload; Rows then builds the view from it, and may itself raise the
 * player's stored score.
 */
#include "services/online/LeaderboardView.h"

#include <algorithm>

#include "base/Log.h"

namespace freecell::services::LeaderboardView {

void SortBestFirst(std::vector<bestScoreUnit>& loaded) {
  std::stable_sort(loaded.begin(), loaded.end(),
                   [](const bestScoreUnit& a, const bestScoreUnit& b) { return a.score > b.score; });
}

bool MergeScore(std::vector<bestScoreUnit>& loaded, const Player& player, std::int32_t score) {
  // With 11 entries and a lowest score of 500, a new 500 is turned away; with ten or fewer the
  // merge goes on.
  if (loaded.size() > kLoaded && loaded.back().score >= score) return false;
  bool write = false;
  const auto mine = std::find_if(loaded.begin(), loaded.end(),
                                 [&](const bestScoreUnit& entry) { return entry.userID == player.IdUser; });
  if (mine == loaded.end()) {
    loaded.push_back({player.UserName, player.IdUser, score});
    write = true;
  } else if (mine->score < score) {
    mine->score = score;
    write = true;
  }
  SortBestFirst(loaded);
  // Eleven entries leave room for the player beside ten loaded ones.
  if (loaded.size() > kKeptAfterUpdate) loaded.resize(kKeptAfterUpdate);
  return write;
}

std::vector<LeaderboardData> Rows(std::vector<bestScoreUnit>& loaded, const Player& player) {
  std::vector<LeaderboardData> rows;
  bool mineShown = false;
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    bestScoreUnit& entry = loaded[i];
    const bool isMine = entry.userID == player.IdUser;
    if (isMine && entry.score < player.ScoreLeaderboard) entry.score = player.ScoreLeaderboard;
    mineShown = mineShown || isMine;
    rows.push_back({isMine, static_cast<std::int32_t>(i + 1), entry.userName, entry.score});
  }
  // Raising the player's score may have broken the order, so rows are sorted and renumbered.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const LeaderboardData& a, const LeaderboardData& b) { return a.Score > b.Score; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Rank = static_cast<std::int32_t>(i + 1);
  if (mineShown) return rows;

  if (rows.size() > kLoaded) rows.resize(kLoaded);
  Log::Info("Insert Mine to list: " + std::to_string(rows.size()));
  // Tenth place, or the end of a shorter list (there is no tenth place to take).
  const std::size_t at = std::min(kMineRowIndex, rows.size());
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at),
              LeaderboardData{true, -1, player.UserName, player.ScoreLeaderboard});
  return rows;
}

}  // namespace freecell::services::LeaderboardView
