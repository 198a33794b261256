#pragma once
// The daily-challenge calendar: one cell per day, unlocked once; a month with
// kMaxDailyChallenge unlocked days is complete.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Date.h"

namespace freecell {

namespace FeatureGame {
inline constexpr std::int32_t MAX_DAILY_CHALLENGE = 20;
inline constexpr std::int32_t POINT_DAILY_CHALLENGE = 2;
inline constexpr std::int32_t POINT_RANDOM_DEAL = 3;
inline constexpr const char* DAILY_CHALLENGE_MAP = "DailyChallenge_1_0";
}  // namespace FeatureGame

struct DataChallenge;

// The stored form of a day.
struct DataChallengeProfile {
  std::int64_t CurrentStick = 0;
  bool IsUnlocked = false;

  DataChallengeProfile() = default;
  explicit DataChallengeProfile(const DataChallenge& day);
};

struct DataChallenge {
  Date CurrentDateTime{};  // the minimum date when made empty
  bool IsUnlocked = false;

  DataChallenge() = default;
  explicit DataChallenge(const Date& date) : CurrentDateTime(date) {}
  explicit DataChallenge(const DataChallengeProfile& stored);

  void UnlockData() { IsUnlocked = true; }
};

struct DataChallengeMonth {
  std::int32_t IndexMonth = 0;
  std::vector<DataChallenge> ListDayChallengeData;
  bool IsCompleted = false;
  bool IsRewarded = false;
  std::int32_t TotalUnlocked = 0;

  DataChallengeMonth() = default;
  // One locked day per calendar day of the month.
  DataChallengeMonth(std::int32_t month, std::int32_t year);
  // Rebuilt from stored days; a day stored without ticks gets the date
  // (currentYear, indexMonth, position + 1).
  DataChallengeMonth(std::int32_t indexMonth, bool isCompleted, bool isRewarded, std::int32_t total,
                     const std::vector<DataChallengeProfile>& listData, std::int32_t currentYear);

  // Unlocks the cell of that day; false when there is none or it is unlocked.
  bool UnlockDailyChallenge(const Date& date);
  std::int32_t GetTotalDailyCompleted() const;
  void CompleteDailyChallenge() { IsCompleted = true; }
  void RewardItem() { IsRewarded = true; }
};

struct DataChallengeYear {
  std::int32_t Year = 0;
  std::vector<DataChallengeMonth> ListDataChallengeMonth;
};

// Twelve months of the given year, every day locked.
DataChallengeYear CreateChallengeYear(std::int32_t year);

std::vector<DataChallengeProfile> ParseListDataChallengeToProfileChallenge(const std::vector<DataChallenge>& list);

// The two-month window: the previous calendar month, then the current one.
// Months the year record lacks are left out, so the window may be shorter.
std::vector<DataChallengeMonth> ChallengeWindow(const DataChallengeYear& year, const Date& today);

// The calendar table's key of a day: "dd/MM".
std::string DayKey(const Date& date);

}  // namespace freecell
