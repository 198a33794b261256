#pragma once
// The glow behind an empty column or free cell that the hint points at:
// faded in and out twice.
#include "base/Color.h"

namespace freecell::engine {
class ImageView;
class TweenManager;
}  // namespace freecell::engine

namespace freecell::board {

inline constexpr Color kPlaceGlowColor{255, 236, 140, 255};
inline constexpr float kPlaceGlowGrow = 16.0f;   // layout units the glow reaches past the place
inline constexpr float kPlaceGlowSeconds = 0.6f;  // one fade in and out

// Hides the glow and starts its pulse.
void PulseGlow(engine::TweenManager& tweens, engine::ImageView* glow);

}  // namespace freecell::board
