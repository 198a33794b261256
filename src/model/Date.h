#pragma once
// A calendar day, and its conversion to and from the stored tick count
// (100-nanosecond ticks since 00:00 of 1 January of year 1).

#include <cstdint>

namespace freecell {

struct Date {
  std::int32_t Year = 1;
  std::int32_t Month = 1;
  std::int32_t Day = 1;

  friend bool operator==(const Date&, const Date&) = default;
};

inline constexpr std::int64_t kTicksPerDay = 864'000'000'000LL;

bool IsValidDate(const Date& date);
std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);

// Ticks of 00:00 of the day. An invalid date gives 0.
std::int64_t DateToTicks(const Date& date);
// The day the ticks fall in; the time of day is dropped. Out-of-range ticks
// give the first day of year 1.
Date DateFromTicks(std::int64_t ticks);

// The month before (December of the year before for January).
Date PreviousMonth(const Date& date);

}  // namespace freecell
