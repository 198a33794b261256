// The daily-challenge window the calendar screens work on.
#include "model/GameModel.h"
#include "model/ProfileService.h"

namespace freecell {

void GameModel::LoadDataDailyChallenge() {
  if (IsNewUser || !profileService_) return;
  ListDataChallengeMonth = ChallengeWindow(profileService_->DailyChallengeYear(), Dates().Today());
}

void GameModel::SaveDataDailyChallenge() {
  if (profileService_) profileService_->ForceSaveDailyChallenge();
}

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
