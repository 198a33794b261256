/*
 * Converts calendar days to ticks and back by counting whole days from 1 January of year 1 with
 * the chrono calendar. Bad input raises no error: it yields 0 or the first day, so callers who
 * must tell the difference check IsValidDate first.
 */
#include "model/Date.h"

#include <chrono>

namespace freecell {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr std::int32_t kMaxYear = 9999;

sys_days Epoch() { return sys_days{year{1} / 1 / 1}; }

year_month_day ToYmd(const Date& d) {
  return year{d.Year} / month{static_cast<unsigned>(d.Month)} / day{static_cast<unsigned>(d.Day)};
}

}  // namespace

bool IsValidDate(const Date& date) {
  // Tested before ToYmd, whose unsigned casts would turn negative fields into huge values. ok()
  // then catches days such as 30 February.
  if (date.Year < 1 || date.Year > kMaxYear || date.Month < 1 || date.Month > 12 || date.Day < 1) return false;
  return ToYmd(date).ok();
}

std::int32_t DaysInMonth(std::int32_t y, std::int32_t m) {
  if (m < 1 || m > 12) return 0;
  const std::chrono::year_month_day_last last{year{y}, std::chrono::month_day_last{month{static_cast<unsigned>(m)}}};
  return static_cast<std::int32_t>(static_cast<unsigned>(last.day()));
}

std::int64_t DateToTicks(const Date& date) {
  // 1 January of year 1 also gives 0, so 0 alone does not prove a bad date.
  if (!IsValidDate(date)) return 0;
  const auto days = (sys_days{ToYmd(date)} - Epoch()).count();
  return static_cast<std::int64_t>(days) * kTicksPerDay;
}

Date DateFromTicks(std::int64_t ticks) {
  // The last tick of the final day, so any time on 31 December 9999 is still accepted.
  const std::int64_t maxTicks = DateToTicks({kMaxYear, 12, 31}) + kTicksPerDay - 1;
  if (ticks < 0 || ticks > maxTicks) return Date{};
  const year_month_day ymd{Epoch() + std::chrono::days{ticks / kTicksPerDay}};
  return {static_cast<int>(ymd.year()), static_cast<std::int32_t>(static_cast<unsigned>(ymd.month())),
          static_cast<std::int32_t>(static_cast<unsigned>(ymd.day()))};
}

Date PreviousMonth(const Date& date) {
  // The day is set to 1 because the earlier month may lack the original one, as with 31 March.
  if (date.Month <= 1) return {date.Year - 1, 12, 1};
  return {date.Year, date.Month - 1, 1};
}

}  // namespace freecell
