#pragma once
// The glow pictures drawn around a card (the hint frame, the next-card-home
// marker) are the card plus 24 of its 280 pixels on every side.

namespace freecell::board {

inline constexpr float kCardGlowBorder = 24.0f / 280.0f;

}  // namespace freecell::board
