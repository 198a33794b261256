/*
 * Turns counts and times into the board's numbers and texts, keeping no state.
 */
#include "board/layout/Labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace freecell::board {

int EmptyColumnCapacity(int emptyFreeCells, int emptyColumns) {
  if (emptyColumns <= 0) return 0;
  // With 4 free cells, 2 empty columns give 5 << 1 = 10, and 3 give 20, cut to 13. The test above
  // keeps the shift count from going negative.
  const long long value = static_cast<long long>(emptyFreeCells + 1) << (emptyColumns - 1);
  return static_cast<int>(std::min<long long>(value, kEmptyColumnCapacityCap));
}

std::string FormatThousands(long long value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes where a multiple of three digits remains: in 12345, before the 3.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string FormatClock(double seconds) {
  const long long total = seconds <= 0 ? 0 : static_cast<long long>(std::floor(seconds));
  // 3725.7 seconds are 62 whole minutes, shown as "02:05".
  const int minutes = static_cast<int>((total / 60) % 60);
  const int secs = static_cast<int>(total % 60);
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, secs);
  return buf;
}

}  // namespace freecell::board
