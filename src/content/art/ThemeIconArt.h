#pragma once
// Thumbnails for the theme popup: a small fan of cards for each card-face
// theme, a rounded tile of each background.

#include "engine/render/Image.h"

namespace freecell::content {

constexpr int kThemeIconSize = 240;

engine::Image DrawCardFaceIcon(int themeId, int size = kThemeIconSize);
engine::Image DrawBackgroundIcon(int backgroundId, int size = kThemeIconSize);

}  // namespace freecell::content
