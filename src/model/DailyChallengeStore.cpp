/*
 * Turns the calendar between its in-memory and stored forms and brings a loaded record up to date
 * for a given day. Load reads the file, converts the record with FromStored and passes it through
 * RollOverChallengeYear, so callers get twelve months even when nothing could be read. Save goes
 * the other way through ToStored and JSON. File errors are logged here and do not reach the caller
 * as exceptions.
 */
#include "model/DailyChallengeStore.h"

#include <algorithm>
#include <exception>

#include "base/Log.h"
#include "persistence/FilePaths.h"

namespace freecell {

namespace {

// Every day of the month is a day of `year` and month `index`, one per day.
bool IsMonthOf(const DataChallengeMonth& month, std::int32_t year) {
  const std::int32_t index = month.IndexMonth;
  if (index < 1 || index > 12) return false;
  // Leap years matter here: a February of 2024 has 29 cells and fails for 2025. The size test also
  // rejects an empty list, which all_of alone would accept.
  if (static_cast<std::int32_t>(month.ListDayChallengeData.size()) != DaysInMonth(year, index)) return false;
  return std::all_of(month.ListDayChallengeData.begin(), month.ListDayChallengeData.end(),
                     [&](const DataChallenge& d) { return d.CurrentDateTime.Year == year && d.CurrentDateTime.Month == index; });
}

// The result points into `year`, so it is valid only while that list is unchanged.
const DataChallengeMonth* FindMonth(const DataChallengeYear& year, std::int32_t index) {
  auto it = std::find_if(year.ListDataChallengeMonth.begin(), year.ListDataChallengeMonth.end(),
                         [&](const DataChallengeMonth& m) { return m.IndexMonth == index; });
  return it == year.ListDataChallengeMonth.end() ? nullptr : &*it;
}

}  // namespace

DataChallengeYearProfile ToStored(const DataChallengeYear& year) {
  DataChallengeYearProfile stored;
  stored.Year = year.Year;
  for (const DataChallengeMonth& month : year.ListDataChallengeMonth) {
    stored.ListDataChallengeMonth.push_back({month.IndexMonth,
                                             ParseListDataChallengeToProfileChallenge(month.ListDayChallengeData),
                                             month.IsCompleted, month.IsRewarded, month.TotalUnlocked});
  }
  return stored;
}

DataChallengeYear FromStored(const DataChallengeYearProfile& stored) {
  DataChallengeYear year;
  year.Year = stored.Year;
  for (const DataChallengeMonthProfile& month : stored.ListDataChallengeMonth) {
    // The record's year dates only the days stored without ticks.
    year.ListDataChallengeMonth.emplace_back(month.IndexMonth, month.IsCompleted, month.IsRewarded,
                                             month.TotalUnlocked, month.ListDayChallengeData, stored.Year);
  }
  return year;
}

DataChallengeYear RollOverChallengeYear(const DataChallengeYear& year, const Date& today) {
  const Date previous = PreviousMonth(today);
  DataChallengeYear result = CreateChallengeYear(today.Year);
  // On 10 January 2025 the previous month is December 2024, so month 12 is wanted from 2024 and
  // months 1 to 11 from 2025. In February month 12 is wanted from 2025 again, and the old December
  // is dropped.
  for (DataChallengeMonth& month : result.ListDataChallengeMonth) {
    // The month before today may belong to last year (December in January).
    const std::int32_t wantedYear = month.IndexMonth == previous.Month ? previous.Year : today.Year;
    const DataChallengeMonth* kept = FindMonth(year, month.IndexMonth);
    if (kept != nullptr && IsMonthOf(*kept, wantedYear)) {
      month = *kept;
      // The count is the days' own marks, whatever the file said.
      month.TotalUnlocked = month.GetTotalDailyCompleted();
    } else if (wantedYear != today.Year) {
      // CreateChallengeYear dated this month in today's year, so it is rebuilt, locked, with last
      // year's days.
      month = DataChallengeMonth(month.IndexMonth, wantedYear);
    }
  }
  return result;
}

DailyChallengeStore::DailyChallengeStore(const std::filesystem::path& dataFolder)
    : file_(FilePaths::In(dataFolder, FilePaths::DailyChallenge), true,
            FilePaths::In(dataFolder, FilePaths::DailyChallenge_backup)) {}

DataChallengeYear DailyChallengeStore::Load(const Date& today) {
  try {
    file_.Load();
  } catch (const std::exception& error) {
    Log::Error(std::string("Could not create the daily-challenge file: ") + error.what());
  }
  // Year 0 stands for no record: no month is found, and the year test below then writes the new
  // calendar.
  const DataChallengeYear stored = file_.HasRecord() ? FromStored(file_.Get()) : DataChallengeYear{};
  DataChallengeYear year = RollOverChallengeYear(stored, today);
  // Months remade within the same year are not written here; later loads remake them until
  // something saves.
  if (stored.Year != year.Year) {
    if (stored.Year != 0) {
      Log::Info("The daily-challenge calendar starts " + std::to_string(year.Year) + "; the month before is kept");
    }
    Save(year);
  }
  return year;
}

bool DailyChallengeStore::Save(const DataChallengeYear& year) {
  try {
    file_.SetRaw(JsonService::ToJson(ToStored(year)));
    return true;
  } catch (const std::exception& error) {
    Log::Error(std::string("Could not save the daily-challenge calendar (kept in memory): ") + error.what());
    return false;
  }
}

}  // namespace freecell
