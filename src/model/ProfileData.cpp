/*
 * Builds a fresh tier list, turns the highest-tier index into a tier id, and resets a profile in
 * place; the reset pairs index 0 with a new list, so the lookup then gives id 1.
 */
#include "model/ProfileData.h"

namespace freecell {

std::vector<TierData> NewTierList() {
  std::vector<TierData> tiers;
  for (std::int32_t id = 1; id <= kTierCount; ++id) tiers.push_back(TierData{id, 0.0f});
  return tiers;
}

std::int32_t ProfileData::GetTierPlayer() const {
  // The index is stored data, so both ends are checked before it is used.
  if (!ListTierData || IndexHighestTier < 0 || IndexHighestTier >= static_cast<std::int32_t>(ListTierData->size())) {
    return 1;
  }
  return (*ListTierData)[static_cast<std::size_t>(IndexHighestTier)].Id;
}

void ProfileData::RenewProfile(const Date& today) {
  WinStreak = 0;
  ScoreLeaderboard = 0;
  Level = 1;
  Exp = 0;
  TimePlayedGame = 0;
  ListIdsBg.clear();
  ListIdsCardFace.clear();
  ListIdsCardBack.clear();
  HighestResult = ResultData{};
  Year = today.Year;
  Month = today.Month;
  Day = today.Day;
  IdBgSelected = 0;
  IdCardFaceSelected = 0;
  IdCardBackSelected = 0;
  IndexHighestTier = 0;
  ListTierData = NewTierList();
}

}  // namespace freecell
