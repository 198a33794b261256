// The daily-challenge window the calendar screens work on.
#include <chrono>

#include "config/ConfigManager.h"
#include "model/GameModel.h"
#include "model/ProfileService.h"

namespace freecell {

void GameModel::LoadDataDailyChallenge() {
  // LoadProfileData sets IsNewUser and creates the year record before it calls this. Without a
  // service, or for a new player, the window keeps what it held.
  if (IsNewUser || !profileService_) return;
  ListDataChallengeMonth = ChallengeWindow(profileService_->DailyChallengeYear(), Dates().Today());
}

std::optional<std::string> GameModel::GetDailyChallengeDealPath(const Date& day) const {
  // Checked before the casts to unsigned below, which would turn a negative month or day into a
  // huge value.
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

void GameModel::StoreChallengeMonth(const DataChallengeMonth& month) {
  if (!profileService_) return;
  // The first month with the same IndexMonth is overwritten whole; without a match nothing is
  // stored or added.
  for (DataChallengeMonth& stored : profileService_->DailyChallengeYear().ListDataChallengeMonth) {
    if (stored.IndexMonth == month.IndexMonth) {
      stored = month;
      return;
    }
  }
}

}  // namespace freecell
