/*
 * Turns whatever was typed in the field into a deal number that can be dealt, and words the prompt
 * that names the same range.
 */
#include "popups/select/DealNumber.h"

#include <algorithm>

#include "engine/render/NumberFormat.h"

namespace freecell::popups {

std::optional<DealNumber> ReadDealNumber(std::string_view text, int highest) {
  highest = std::max(1, highest);
  bool anyDigit = false;
  long long value = 0;
  for (char c : text) {
    // Other characters are skipped, so "1.500" reads as 1500 and "-5" as 5.
    if (c < '0' || c > '9') continue;
    anyDigit = true;
    // Past the ceiling more digits change nothing: stop counting there.
    if (value <= highest) value = value * 10 + (c - '0');
  }
  if (!anyDigit) return std::nullopt;
  // Digits that are all zeros end here and become deal 1, marked out of range.
  if (value < 1) return DealNumber{1, false};
  if (value > highest) return DealNumber{highest, false};
  return DealNumber{static_cast<int>(value), true};
}

std::string DealNumberPrompt(int highest) {
  constexpr const char* kYellow = "<color=#F7FF00>";
  return std::string("Enter a game number from ") + kYellow + "1</color> to " + kYellow +
         engine::FormatThousands(std::max(1, highest), '.') + "</color>";
}

}  // namespace freecell::popups
