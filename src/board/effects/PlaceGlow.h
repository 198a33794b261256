#pragma once
// The glow behind an empty column or free cell that the hint points at:
// faded in and out twice.
#include "base/Color.h"
#include "base/Geometry.h"

namespace freecell::engine {
class ImageView;
class TweenManager;
}  // namespace freecell::engine

namespace freecell::board {

// The picture carries the colour (the hint frame's rim and glow).
inline constexpr Color kPlaceGlowColor = Color::White();
inline constexpr float kPlaceGlowSeconds = 0.6f;  // one fade in and out

// A glow picture's size around a card-sized place (the rim on the place's edge).
Vec2 GlowSizeFor(Vec2 card);

// Hides the glow and starts its pulse.
void PulseGlow(engine::TweenManager& tweens, engine::ImageView* glow);

}  // namespace freecell::board
