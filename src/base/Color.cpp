/*
 * Reads hex digits in pairs, one pair a channel, and gives up at the first character that is not
 * one.
 */
#include "base/Color.h"

namespace freecell {

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts opaque and stays so when only six digits are given.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int value = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      const char c = text[k];
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else return std::nullopt;
      value = value * 16 + digit;
    }
    // "#FF8000" gives 15*16+15 = 255, then 8*16+0 = 128, then 0, with alpha 255.
    channels[i / 2] = static_cast<std::uint8_t>(value);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace freecell
