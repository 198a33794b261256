#pragma once
// White glyphs for the bottom bar (tinted by the button that shows them).

#include "engine/render/Image.h"

namespace freecell::content {

enum class BarIcon { Undo, Hint, Settings, Play, Goals };
constexpr int kBarIconSize = 128;

engine::Image DrawBarIcon(BarIcon icon, int size = kBarIconSize);

}  // namespace freecell::content
