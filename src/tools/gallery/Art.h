#pragma once
// Pictures the gallery draws for itself (no files needed).

#include "engine/render/Image.h"

namespace freecell::gallery {

// A rounded rectangle with an optional border, anti-aliased.
engine::Image RoundedRect(int width, int height, float radius, Color fill, Color border = {},
                          float borderWidth = 0.0f);
// Top colour fading into the bottom colour, with a soft vignette.
engine::Image Gradient(int width, int height, Color top, Color bottom);

}  // namespace freecell::gallery
