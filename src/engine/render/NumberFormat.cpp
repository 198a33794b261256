/*
 * Prints a signed integer in decimal with a separator between groups of three digits, putting the
 * sign on last so it never counts as a digit.
 */
#include "engine/render/NumberFormat.h"

namespace freecell::engine {

std::string FormatThousands(std::int64_t value, char separator) {
  const bool negative = value < 0;
  // Through unsigned so the most negative value does not overflow.
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  // The first group takes the leftover digits: 1234567 has seven, so lead is 1.
  const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out.append(digits, 0, lead);
  for (std::size_t i = lead; i < digits.size(); i += 3) {
    out += separator;
    out.append(digits, i, 3);
  }
  return negative ? "-" + out : out;
}

}  // namespace freecell::engine
