#pragma once
// The statistics as the popup writes them: one (caption, value) row per
// figure of a line, a dash for a figure that has no value yet.

#include <string>
#include <utility>
#include <vector>

#include "model/PlayStatistics.h"

namespace freecell::popups {

using StatisticsRow = std::pair<std::string, std::string>;

// "Games played" 12, "Win rate" "58%", "Best time" "02:05", ...
std::vector<StatisticsRow> StatisticsRows(const StatisticsLine& line);
// Seconds as "mm:ss" ("h:mm:ss" from an hour); rounded to the second.
std::string ClockText(double seconds);

}  // namespace freecell::popups
