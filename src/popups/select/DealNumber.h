#pragma once
// Reading the deal-number field: digits only, with a ceiling, so a long run
// of digits can never overflow the number.

#include <optional>
#include <string>
#include <string_view>

namespace freecell::popups {

struct DealNumber {
  int Value = 1;         // within 1..highest
  bool InRange = true;  // false: the text asked for less than 1 or more than the highest
};

// The deal the digits of `text` name, held to 1..highest; nothing when the
// text has no digit.
std::optional<DealNumber> ReadDealNumber(std::string_view text, int highest);

// "Enter a game number from 1 to 10.000", the two numbers in yellow.
std::string DealNumberPrompt(int highest);

}  // namespace freecell::popups
