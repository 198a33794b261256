// The daily-challenge window the calendar screens work on.
#include <chrono>

#include "config/ConfigManager.h"
#include "model/GameModel.h"
#include "model/DailyChallengeStore.h"
#include "model/ProfileService.h"

namespace freecell {

// A new player gets the window too: the calendar is there from the first run.
void GameModel::LoadDataDailyChallenge() {
  if (!profileService_) return;
  ListDataChallengeMonth = ChallengeWindow(profileService_->DailyChallengeYear(), Dates().Today());
}

void GameModel::RefreshDailyChallenge() {
  if (!profileService_) return;
  DataChallengeYear& year = profileService_->DailyChallengeYear();
  // The rolled record goes into its own variable because `year` refers to the service's record and
  // its old year number is still needed for the comparison.
  DataChallengeYear rolled = RollOverChallengeYear(year, Dates().Today());
  const bool newYear = rolled.Year != year.Year;
  year = std::move(rolled);
  // The save follows the assignment so the service already holds the new year. The window is
  // rebuilt even without a new year, since the month may have changed.
  if (newYear) SaveDataDailyChallenge();
  LoadDataDailyChallenge();
}

// The pointer refers into the working window. LoadDataDailyChallenge replaces that list, so don't
// keep the pointer across a refresh.
const DataChallenge* GameModel::FindChallengeDay(const Date& day) const {
  for (const DataChallengeMonth& month : ListDataChallengeMonth) {
    for (const DataChallenge& cell : month.ListDayChallengeData) {
      if (cell.CurrentDateTime == day) return &cell;
    }
  }
  return nullptr;
}

std::optional<std::string> GameModel::GetDailyChallengeDealPath(const Date& day) const {
  // Checked before the casts below, where a negative month or day would wrap to a large unsigned
  // number.
  if (!IsValidDate(day)) return std::nullopt;
  const auto mapId = Config().DailyChallengeConfig.GetNameMap(
      std::chrono::year{day.Year} / std::chrono::month{static_cast<unsigned>(day.Month)} /
      std::chrono::day{static_cast<unsigned>(day.Day)});
  if (!mapId) return std::nullopt;
  return "Data/DailyChallenge/" + *mapId;
}

void GameModel::SaveDataDailyChallenge() {
  if (profileService_) profileService_->ForceSaveDailyChallenge();
}

// Replaces the stored month with the same IndexMonth; without a match nothing is stored. It
// doesn't write to disk, so SaveDataDailyChallenge has to follow.
void GameModel::StoreChallengeMonth(const DataChallengeMonth& month) {
  if (!profileService_) return;
  for (DataChallengeMonth& stored : profileService_->DailyChallengeYear().ListDataChallengeMonth) {
    if (stored.IndexMonth == month.IndexMonth) {
      stored = month;
      return;
    }
  }
}

}  // namespace freecell
