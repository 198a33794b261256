#pragma once
// The glow pictures drawn around a card (the hint frame, the next-card-home
// marker, the glow of an empty place) are the card plus 24 of its 280
// pixels on every side: a coloured rim on the card's edge and a soft glow
// outside it, clear inside, so they read on white faces without muddying
// them. Drawn sliced, the rim keeps its width on a frame around a whole run.
#include "engine/render/Sprite.h"

namespace freecell::board {

inline constexpr float kCardGlowBorder = 24.0f / 280.0f;  // of the card's width, on every side
inline constexpr float kGlowPictureCardWidth = 280.0f;     // the card inside the picture, in pixels

// A copy of `picture` that stretches only between its corners; null for null.
engine::SpritePtr SlicedGlow(const engine::SpritePtr& picture);

}  // namespace freecell::board
