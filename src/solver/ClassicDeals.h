#pragma once
// The classic numbered deals: the shuffle by which FreeCell programs have numbered their deals
// since the first one shipped (a linear congruential generator seeded by the deal number), so
// "deal 11982" here is the deal other programs call 11982. Cards come out in this game's numbering,
// in dealing order (card i goes onto column i mod 8), ready for ToolsCheat::ParseListNumberToDeckData.

#include <cstdint>
#include <vector>

#include "core/DeckData.h"

namespace freecell::solver {

class ClassicDeals {
 public:
  static constexpr std::int64_t kFirst = 1;
  static constexpr std::int64_t kLast = 0x7FFFFFFF;

  static bool IsValidNumber(std::int64_t number) { return number >= kFirst && number <= kLast; }
  // The 52 NumberIDs of deal `number` (1 .. kLast) in dealing order.
  static std::vector<int> Cards(std::uint32_t number);
  // The deal on eight columns, as the game deals it.
  static DeckData Deck(std::uint32_t number);
};

}  // namespace freecell::solver
