/*
 * Finds a date's deal by comparing its "dd/MM" text with the calendar rows in order, so the year
 * plays no part.
 */
#include "config/DailyChallengeConfigManager.h"

namespace freecell {
namespace {

// Pads with a zero so that 7 becomes "07", as the text comparison needs.
std::string TwoDigits(unsigned value) {
  std::string text = std::to_string(value % 100);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string FormatDayMonth(std::chrono::year_month_day date) {
  return TwoDigits(static_cast<unsigned>(date.day())) + "/" +
         TwoDigits(static_cast<unsigned>(date.month()));
}

std::optional<std::string> DailyChallengeConfigManager::GetNameMap(
    std::chrono::year_month_day date) const {
  const std::string day = FormatDayMonth(date);
  for (const DailyChallengeMapData& row : ListMapDataChallenge) {
    if (row.Day == day) return row.MapID;
  }
  return std::nullopt;
}

}  // namespace freecell
