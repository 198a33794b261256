/*
 * Builds the calendar cells of a year, unlocks them by date and converts them to and from their
 * stored tick form. A stored tick count of 0 doubles as "no date", and rebuilding a month then
 * works the date out from the cell's position. Unlocking updates the cell and the running total
 * but not the completed or rewarded flags, which callers set separately.
 */
#include "model/DailyChallenge.h"

#include <algorithm>
#include <cstdio>

namespace freecell {

// An invalid date is stored as 0 ticks, so it comes back as a cell without a date.
DataChallengeProfile::DataChallengeProfile(const DataChallenge& day)
    : CurrentStick(DateToTicks(day.CurrentDateTime)), IsUnlocked(day.IsUnlocked) {}

DataChallenge::DataChallenge(const DataChallengeProfile& stored)
    : CurrentDateTime(DateFromTicks(stored.CurrentStick)), IsUnlocked(stored.IsUnlocked) {}

// A month outside 1 to 12 has zero days and gives an empty list.
DataChallengeMonth::DataChallengeMonth(std::int32_t month, std::int32_t year) : IndexMonth(month) {
  const std::int32_t days = DaysInMonth(year, month);
  for (std::int32_t d = 1; d <= days; ++d) ListDayChallengeData.emplace_back(Date{year, month, d});
}

DataChallengeMonth::DataChallengeMonth(std::int32_t indexMonth, bool isCompleted, bool isRewarded, std::int32_t total,
                                       const std::vector<DataChallengeProfile>& listData, std::int32_t currentYear)
    : IndexMonth(indexMonth), IsCompleted(isCompleted), IsRewarded(isRewarded), TotalUnlocked(total) {
  for (std::size_t i = 0; i < listData.size(); ++i) {
    const DataChallengeProfile& stored = listData[i];
    DataChallenge day(stored);
    // Position stands for the day, so the stored list must be in day order: index 2 of month 5 in
    // 2024 becomes 3 May 2024.
    if (stored.CurrentStick == 0) day.CurrentDateTime = Date{currentYear, indexMonth, static_cast<std::int32_t>(i) + 1};
    ListDayChallengeData.push_back(day);
  }
}

bool DataChallengeMonth::UnlockDailyChallenge(const Date& date) {
  auto it = std::find_if(ListDayChallengeData.begin(), ListDayChallengeData.end(),
                         [&](const DataChallenge& d) { return d.CurrentDateTime == date; });
  // Returning before the increment keeps a repeated unlock from being counted twice.
  if (it == ListDayChallengeData.end() || it->IsUnlocked) return false;
  it->UnlockData();
  TotalUnlocked += 1;
  return true;
}

// Counts the cells themselves; TotalUnlocked of a rebuilt month is whatever was stored and may
// differ.
std::int32_t DataChallengeMonth::GetTotalDailyCompleted() const {
  return static_cast<std::int32_t>(std::count_if(ListDayChallengeData.begin(), ListDayChallengeData.end(),
                                                 [](const DataChallenge& d) { return d.IsUnlocked; }));
}

DataChallengeYear CreateChallengeYear(std::int32_t year) {
  DataChallengeYear result;
  result.Year = year;
  for (std::int32_t m = 1; m <= 12; ++m) result.ListDataChallengeMonth.emplace_back(m, year);
  return result;
}

std::vector<DataChallengeProfile> ParseListDataChallengeToProfileChallenge(const std::vector<DataChallenge>& list) {
  std::vector<DataChallengeProfile> stored;
  stored.reserve(list.size());
  for (const DataChallenge& day : list) stored.emplace_back(day);
  return stored;
}

std::vector<DataChallengeMonth> ChallengeWindow(const DataChallengeYear& year, const Date& today) {
  std::vector<DataChallengeMonth> window;
  for (std::int32_t wanted : {PreviousMonth(today).Month, today.Month}) {
    auto it = std::find_if(year.ListDataChallengeMonth.begin(), year.ListDataChallengeMonth.end(),
                           [&](const DataChallengeMonth& m) { return m.IndexMonth == wanted; });
    // The window holds copies, so unlocking a day in it leaves the year record unchanged.
    if (it != year.ListDataChallengeMonth.end()) window.push_back(*it);
  }
  return window;
}

std::string DayKey(const Date& date) {
  char text[8];
  // The remainders keep each field within two digits and a sign, so even "-99/-99" fits the 8
  // bytes with its terminator. 7 March gives "07/03".
  std::snprintf(text, sizeof text, "%02d/%02d", static_cast<int>(date.Day % 100), static_cast<int>(date.Month % 100));
  return text;
}

}  // namespace freecell
