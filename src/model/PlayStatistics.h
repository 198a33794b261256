#pragma once
// The player's statistics, kept in the profile: games played and won, the
// win streaks, and the time, moves and final score of won games, overall and
// for each skill tier of the deals played (a daily challenge belongs to no
// tier and counts overall only).
//
// A game counts when it is won, or when it is left unfinished after at least
// one move (a deal left untouched was not played). Averages are over won games.

#include <cstdint>
#include <vector>

namespace freecell {

struct StatisticsLine {
  std::int32_t GamesPlayed = 0;
  std::int32_t GamesWon = 0;
  std::int32_t CurrentWinStreak = 0;
  std::int32_t BestWinStreak = 0;
  double BestTime = 0.0;      // seconds of the fastest win; 0 before the first
  double TotalWinTime = 0.0;  // seconds of all wins
  std::int32_t FewestMoves = 0;  // 0 before the first win
  std::int64_t TotalWinMoves = 0;
  std::int32_t BestScore = 0;  // best final score

  void RecordWin(double seconds, std::int32_t moves, std::int32_t finalScore);
  void RecordLoss();
  // 0 to 1; 0 before any game.
  double WinRate() const;
  // Of won games; 0 before the first win.
  double AverageTime() const;
  double AverageMoves() const;
};

struct PlayStatistics {
  static constexpr std::int32_t kTierCount = 5;

  StatisticsLine Overall;
  std::vector<StatisticsLine> ListTier;  // tiers 1 to 5, in order (filled on first use)

  // `tier` outside 1..5 counts overall only.
  void RecordWin(std::int32_t tier, double seconds, std::int32_t moves, std::int32_t finalScore);
  void RecordLoss(std::int32_t tier);
  // The tier's line; an empty line for a tier not yet played.
  StatisticsLine Tier(std::int32_t tier) const;

 private:
  StatisticsLine* TierLine(std::int32_t tier);
};

}  // namespace freecell
