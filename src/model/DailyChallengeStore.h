#pragma once
// The daily-challenge calendar on disk: the year record, encrypted like the
// profile, in its own file. Created for the current year when absent; at a
// new year the record starts the new year's twelve months but keeps the
// month before today (December, in January), so the two-month window loses
// nothing. A month whose days belong to neither the window's years is made
// afresh, so a calendar left untouched for a year never shows old marks.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/DailyChallenge.h"
#include "persistence/JsonRecord.h"
#include "persistence/LocalPersistentService.h"

namespace freecell {

// The stored form of a month and of the year (days as DataChallengeProfile).
struct DataChallengeMonthProfile {
  std::int32_t IndexMonth = 0;
  std::vector<DataChallengeProfile> ListDayChallengeData;
  bool IsCompleted = false;
  bool IsRewarded = false;
  std::int32_t TotalUnlocked = 0;
};

struct DataChallengeYearProfile {
  std::int32_t Year = 0;
  std::vector<DataChallengeMonthProfile> ListDataChallengeMonth;
};

FREECELL_JSON_RECORD(DataChallengeProfile, CurrentStick, IsUnlocked)
FREECELL_JSON_RECORD(DataChallengeMonthProfile, IndexMonth, ListDayChallengeData, IsCompleted, IsRewarded,
                     TotalUnlocked)
FREECELL_JSON_RECORD(DataChallengeYearProfile, Year, ListDataChallengeMonth)

DataChallengeYearProfile ToStored(const DataChallengeYear& year);
DataChallengeYear FromStored(const DataChallengeYearProfile& stored);

// The record as it must be on `today`: the same record when it is of today's
// year (months of other years made afresh), else the new year's months with
// the previous month carried over.
DataChallengeYear RollOverChallengeYear(const DataChallengeYear& year, const Date& today);

class DailyChallengeStore {
 public:
  explicit DailyChallengeStore(const std::filesystem::path& dataFolder);

  // The calendar for `today`: read (or created and written), rolled over and
  // written again when the year changed.
  DataChallengeYear Load(const Date& today);
  // False (logged) when the write failed; the old file is then intact.
  bool Save(const DataChallengeYear& year);

 private:
  LocalPersistentService<DataChallengeYearProfile> file_;
};

}  // namespace freecell
