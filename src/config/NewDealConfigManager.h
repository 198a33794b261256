#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/NewDealData.h"
#include "config/RandomSource.h"

namespace freecell {

// The new-deal pools: two deal types, each with three win-rate classes
// (0 -> "_30", 1 -> "_60", 2 -> "_100"). The class follows the player's streaks.
class NewDealConfigManager {
 public:
  std::vector<NewDealData> ListNewDealType1_30;
  std::vector<NewDealData> ListNewDealType1_60;
  std::vector<NewDealData> ListNewDealType1_100;
  std::vector<NewDealData> ListNewDealType2_30;
  std::vector<NewDealData> ListNewDealType2_60;
  std::vector<NewDealData> ListNewDealType2_100;
  std::int32_t TotalMapType4 = 0;  // deals "Map_4_0" .. "Map_4_<TotalMapType4 - 1>"

  // Run-time state of the picks.
  std::int32_t randNum = 0;         // the last random index or number drawn
  std::int32_t CurrentWinRate = 1;  // the current win-rate class

  // The deal file for the next new deal; the empty text when the type or
  // class names no pool, or the pool is empty.
  std::string GetNameMap(std::int32_t typeMap, std::int32_t totalDealPlayed,
                         std::int32_t winningStreak, std::int32_t lossingStreak);

  // The pool of (typeMap, class), or null.
  const std::vector<NewDealData>* GetPool(std::int32_t typeMap, std::int32_t winRateClass) const;

  void SetRandomSource(RandomSource& random) { random_ = &random; }

 private:
  std::string PickFrom(std::int32_t winRateClass, std::int32_t typeMap);

  RandomSource* random_ = &DefaultRandomSource();
};

}  // namespace freecell
