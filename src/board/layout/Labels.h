#pragma once
// The texts the board shows: the counters of the top bar and the label of
// an empty column (how many cards may move into it).

#include <string>

namespace freecell::board {

// Cards that may move into an empty column: (F + 1) * floor(2^(E - 1)), capped.
int EmptyColumnCapacity(int emptyFreeCells, int emptyColumns);
inline constexpr int kEmptyColumnCapacityCap = 13;

std::string FormatThousands(long long value);  // "N0": 12345 -> "12,345"
std::string FormatClock(double seconds);        // "MM:SS", hours dropped

}  // namespace freecell::board
