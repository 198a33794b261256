#pragma once
// The designed colours of the board's top and bottom bars.
#include "base/Color.h"

namespace freecell::board {

inline constexpr Color kBarColor{8, 32, 22, 170};
inline constexpr Color kBarCaptionColor{190, 220, 200, 255};
inline constexpr Color kBarNumberColor{255, 255, 255, 255};

}  // namespace freecell::board
