/*
 * Books each game on the overall line and, for tiers 1 to 5, on that tier's line as well. Every
 * line keeps its own streak, so a loss in tier 2 leaves tier 3's streak standing. Recording grows
 * the tier list when needed, while reading leaves it alone. Averages and the win rate are computed
 * from the totals on request.
 */
#include "model/PlayStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Saturating.h"

namespace freecell {

void StatisticsLine::RecordWin(double seconds, std::int32_t moves, std::int32_t finalScore) {
  // A single NaN or infinity would stay in TotalWinTime for good.
  if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
  moves = std::max(moves, 0);
  GamesPlayed = SaturatingAdd(GamesPlayed, 1);
  GamesWon = SaturatingAdd(GamesWon, 1);
  CurrentWinStreak = SaturatingAdd(CurrentWinStreak, 1);
  BestWinStreak = std::max(BestWinStreak, CurrentWinStreak);
  // GamesWon already includes this win, so 1 means the first. Wins of 90 and then 75 seconds leave
  // 75; a best of 0 counts as unset and is replaced.
  BestTime = GamesWon == 1 || BestTime <= 0.0 ? seconds : std::min(BestTime, seconds);
  TotalWinTime += seconds;
  FewestMoves = GamesWon == 1 || FewestMoves <= 0 ? moves : std::min(FewestMoves, moves);
  // Compared by subtraction so the check can't overflow itself, which relies on `moves` being
  // non-negative.
  if (TotalWinMoves < std::numeric_limits<std::int64_t>::max() - moves) TotalWinMoves += moves;
  BestScore = std::max(BestScore, finalScore);
}

void StatisticsLine::RecordLoss() {
  GamesPlayed = SaturatingAdd(GamesPlayed, 1);
  CurrentWinStreak = 0;
}

double StatisticsLine::WinRate() const {
  return GamesPlayed <= 0 ? 0.0 : std::clamp(static_cast<double>(GamesWon) / GamesPlayed, 0.0, 1.0);
}

double StatisticsLine::AverageTime() const { return GamesWon <= 0 ? 0.0 : TotalWinTime / GamesWon; }

double StatisticsLine::AverageMoves() const {
  return GamesWon <= 0 ? 0.0 : static_cast<double>(TotalWinMoves) / GamesWon;
}

StatisticsLine* PlayStatistics::TierLine(std::int32_t tier) {
  if (tier < 1 || tier > kTierCount) return nullptr;
  if (ListTier.size() < static_cast<std::size_t>(kTierCount)) ListTier.resize(kTierCount);
  // Tier 1 sits at index 0. The list is resized first because growing it could invalidate the
  // pointer.
  return &ListTier[static_cast<std::size_t>(tier - 1)];
}

void PlayStatistics::RecordWin(std::int32_t tier, double seconds, std::int32_t moves, std::int32_t finalScore) {
  Overall.RecordWin(seconds, moves, finalScore);
  if (StatisticsLine* line = TierLine(tier)) line->RecordWin(seconds, moves, finalScore);
}

void PlayStatistics::RecordLoss(std::int32_t tier) {
  Overall.RecordLoss();
  if (StatisticsLine* line = TierLine(tier)) line->RecordLoss();
}

StatisticsLine PlayStatistics::Tier(std::int32_t tier) const {
  if (tier < 1 || tier > kTierCount || static_cast<std::size_t>(tier) > ListTier.size()) return {};
  return ListTier[static_cast<std::size_t>(tier - 1)];
}

}  // namespace freecell
