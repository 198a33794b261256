#pragma once
// Card faces: body, corner indices, pip layouts and the framed court cards.
// Pictures are generated at twice the landscape card size (the larger of
// the two layouts), so they stay crisp on a 1080×1920 screen.

#include "content/raster/Path.h"
#include "engine/render/Image.h"

namespace freecell::content {

constexpr int kCardWidth = 280;
constexpr int kCardHeight = 392;

// The card outline: poker proportions, corners rounded by 8 % of the width.
Path CardShape(float width, float height);

// The face of card `numberId` (0..51) in card-face theme `themeId`,
// `width` pixels wide and 1.4 times as tall.
engine::Image DrawCardFace(int themeId, int numberId, int width = kCardWidth);

}  // namespace freecell::content
