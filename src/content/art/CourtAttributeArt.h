#pragma once
// What a court figure holds: its suit's emblem in a form fit for its rank.
// Spades: sword, sceptre, halberd. Clubs: orb, clover, mace. Hearts:
// sceptre, rose, torch. Diamonds: axe, fan, banner (king, queen, jack).

#include "content/art/CardStyle.h"
#include "content/art/CourtPen.h"

namespace freecell::content {

// The figure's hand holds the attribute at kCourtHand (figure units, see
// DrawCourtHalf); the hand itself is drawn over it by the figure.
inline constexpr Vec2 kCourtHand{0.5f, -0.24f};

void DrawCourtAttribute(const CourtPen& pen, const CardStyle& style, Suit suit, int rank);

}  // namespace freecell::content
