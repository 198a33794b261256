#pragma once
// Table backgrounds: felts in several colours, a dark table, wood, a soft
// gradient and a dusk sky. Square, so one picture covers the screen in both
// orientations (the board scales it to fill).

#include "engine/render/Image.h"

namespace freecell::content {

constexpr int kBackgroundCount = 8;
constexpr int kBackgroundSize = 1280;

// Background `id`: 0 green felt, 1 blue, 2 red, 3 dark, 4 wood, 5 gradient,
// 6 deep teal felt, 7 purple dusk. Unknown ids draw background 0.
engine::Image DrawBackground(int id, int size = kBackgroundSize);

}  // namespace freecell::content
