/*
 * Lays out event counts as a fixed-width text table. Format measures the names first, then prints
 * header, rows and total with that same width, so the columns line up.
 */
#include "EventReport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace freecell::server {

std::string EventReport::DayText(std::int64_t day) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::string EventReport::Format(const std::vector<EventCount>& counts) {
  // Starts at the length of the heading "event", so short names never make the column narrower
  // than its title.
  std::size_t nameWidth = 5;
  for (const EventCount& row : counts) nameWidth = std::max(nameWidth, row.Name.size());
  // A 40-byte name, the longest EventApi accepts, gives a line of 10+2+40+2+8+1 = 63 bytes.
  char line[256];
  std::string out;
  std::snprintf(line, sizeof line, "%-10s  %-*s  %8s\n", "day", static_cast<int>(nameWidth), "event", "count");
  out += line;
  std::int64_t total = 0;
  for (const EventCount& row : counts) {
    std::snprintf(line, sizeof line, "%-10s  %-*s  %8lld\n", DayText(row.Day).c_str(), static_cast<int>(nameWidth),
                  row.Name.c_str(), static_cast<long long>(row.Count));
    out += line;
    total += row.Count;
  }
  std::snprintf(line, sizeof line, "%-10s  %-*s  %8lld\n", "total", static_cast<int>(nameWidth), "",
                static_cast<long long>(total));
  out += line;
  return out;
}

}  // namespace freecell::server
