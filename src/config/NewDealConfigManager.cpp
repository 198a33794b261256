/*
 * Chooses the deal name for a new deal. Type 4 names are built from a random number; types 1 and 2
 * are drawn from a pool selected by type and win-rate class. GetNameMap derives the class from the
 * player's streaks, remembers it in CurrentWinRate for the next call and lets PickFrom draw the
 * row.
 */
#include "config/NewDealConfigManager.h"

#include <algorithm>

#include "base/Log.h"

namespace freecell {
namespace {

constexpr std::int32_t kTypeFourDeals = 4;
// From this many deals played on, the class follows the streaks; before, it stays at 1.
constexpr std::int32_t kDealsBeforeClassMoves = 10;
constexpr std::int32_t kLossesToLowerClass = 7;  // more than this lowers the class
constexpr std::int32_t kWinsToRaiseClass = 5;    // at least this raises it
constexpr std::int32_t kLowestClass = 0;
constexpr std::int32_t kHighestClass = 2;

}  // namespace

// The pointer refers to a member of this object and must not outlive it. An empty pool is still
// returned as a non-null pointer.
const std::vector<NewDealData>* NewDealConfigManager::GetPool(std::int32_t typeMap,
                                                              std::int32_t winRateClass) const {
  if (typeMap == 1) {
    if (winRateClass == 0) return &ListNewDealType1_30;
    if (winRateClass == 1) return &ListNewDealType1_60;
    if (winRateClass == 2) return &ListNewDealType1_100;
  } else if (typeMap == 2) {
    if (winRateClass == 0) return &ListNewDealType2_30;
    if (winRateClass == 1) return &ListNewDealType2_60;
    if (winRateClass == 2) return &ListNewDealType2_100;
  }
  return nullptr;
}

std::string NewDealConfigManager::PickFrom(std::int32_t winRateClass, std::int32_t typeMap) {
  const std::vector<NewDealData>* pool = GetPool(typeMap, winRateClass);
  if (pool == nullptr) return {};
  // Range would return 0 for an empty pool, and no row 0 exists.
  if (pool->empty()) {
    Log::Warning("The new-deal pool of type " + std::to_string(typeMap) + ", class " +
                 std::to_string(winRateClass) + " is empty; no deal picked");
    return {};
  }
  randNum = random_->Range(0, static_cast<std::int32_t>(pool->size()));
  return (*pool)[static_cast<std::size_t>(randNum)].MapID;
}

std::string NewDealConfigManager::GetNameMap(std::int32_t typeMap, std::int32_t totalDealPlayed,
                                             std::int32_t winningStreak,
                                             std::int32_t lossingStreak) {
  // Returns before the class logic, so type 4 deals leave CurrentWinRate alone.
  if (typeMap == kTypeFourDeals) {
    if (TotalMapType4 <= 0) Log::Warning("TotalMapType4 is 0; picking Map_4_0");
    randNum = random_->Range(0, TotalMapType4);
    return "Map_4_" + std::to_string(randNum);
  }
  std::int32_t winRateClass = 1;
  if (totalDealPlayed >= kDealsBeforeClassMoves) {
    // Losses are tested first and win over a winning streak. From class 1 after 12 deals, 8 losses
    // give class 0, while 5 wins with at most 7 losses give class 2.
    if (lossingStreak > kLossesToLowerClass) {
      winRateClass = std::max(CurrentWinRate - 1, kLowestClass);
    } else if (winningStreak < kWinsToRaiseClass) {
      // Neither streak is long enough, so the class stays as it is.
      return PickFrom(CurrentWinRate, typeMap);
    } else {
      winRateClass = std::min(CurrentWinRate + 1, kHighestClass);
    }
  }
  // Stored before the draw, so the class moves even if no deal is found. A call with fewer than
  // ten deals played sets it back to 1.
  CurrentWinRate = winRateClass;
  return PickFrom(winRateClass, typeMap);
}

}  // namespace freecell
