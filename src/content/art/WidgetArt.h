#pragma once
// The widget kit's own pictures: the groove and fill of bars and toggles
// (nine-slice pills), the toggle's knob, the count badge and the input
// field's box. The catalogue names them "BarTrack", "BarFill",
// "ToggleKnob", "Badge" and "Field".

#include "engine/render/Image.h"

namespace freecell::content {

// Pills 120 x 56: kPillSlice pixels at each end keep their shape.
constexpr int kPillSlice = 28;
engine::Image DrawBarTrack();
engine::Image DrawBarFill();
engine::Image DrawToggleKnob();
engine::Image DrawBadge();
// A light box with a soft inner edge, 120 x 120, kFieldSlice borders.
constexpr int kFieldSlice = 40;
engine::Image DrawField();

}  // namespace freecell::content
