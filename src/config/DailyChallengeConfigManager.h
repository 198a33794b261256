#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "config/DailyChallengeMapData.h"

namespace freecell {

// The daily-challenge calendar: one deal per "dd/MM" day.
struct DailyChallengeConfigManager {
  std::vector<DailyChallengeMapData> ListMapDataChallenge;

  // The MapID of the first row for the date's day and month; nothing when the
  // calendar has no such day.
  std::optional<std::string> GetNameMap(std::chrono::year_month_day date) const;
};

// "dd/MM" of a date, as the calendar writes its days.
std::string FormatDayMonth(std::chrono::year_month_day date);

}  // namespace freecell
