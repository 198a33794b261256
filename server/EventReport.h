#pragma once
// `freecell-server report`: the analytics events stored, counted per day
// (UTC) and per name, as a plain table:
//   day         event          count
//   2027-01-03  level_start       12
// and a last line with the total.

#include <string>
#include <vector>

#include "Store.h"

namespace freecell::server {

struct EventReport {
  // The table of `counts` (as Store::EventCounts gives them).
  static std::string Format(const std::vector<EventCount>& counts);
  // "YYYY-MM-DD" of a day number (days since 1970-01-01).
  static std::string DayText(std::int64_t day);
};

}  // namespace freecell::server
