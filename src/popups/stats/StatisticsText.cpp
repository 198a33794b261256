/*
 * Turns one line of statistics into display text, in a fixed row order that decides where the
 * popup places each figure.
 */
#include "popups/stats/StatisticsText.h"

#include <cmath>
#include <cstdio>

namespace freecell::popups {

namespace {
constexpr const char* kNone = "-";

std::string Whole(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }
}  // namespace

std::string ClockText(double seconds) {
  // Rounded before the hour test, so 3599.6 becomes 3600 and reads "1:00:00", not "60:00"; a
  // negative time counts as 0.
  const long long total = std::llround(std::max(0.0, seconds));
  char text[32];
  if (total >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
  }
  return text;
}

std::vector<StatisticsRow> StatisticsRows(const StatisticsLine& line) {
  // The time, move and score rows need a win, the win rate only a game played: after three games
  // without a win the rate is written as a number while those five show the dash.
  const bool anyWin = line.GamesWon > 0;
  return {
      {"Games played", std::to_string(line.GamesPlayed)},
      {"Games won", std::to_string(line.GamesWon)},
      {"Win rate", line.GamesPlayed > 0 ? Whole(line.WinRate() * 100.0) + "%" : kNone},
      {"Current win streak", std::to_string(line.CurrentWinStreak)},
      {"Best win streak", std::to_string(line.BestWinStreak)},
      {"Best time", anyWin ? ClockText(line.BestTime) : kNone},
      {"Average time", anyWin ? ClockText(line.AverageTime()) : kNone},
      {"Fewest moves", anyWin ? std::to_string(line.FewestMoves) : kNone},
      {"Average moves", anyWin ? Whole(line.AverageMoves()) : kNone},
      {"Best score", anyWin ? std::to_string(line.BestScore) : kNone},
  };
}

}  // namespace freecell::popups
