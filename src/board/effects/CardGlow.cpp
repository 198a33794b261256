#include "board/effects/CardGlow.h"

#include <memory>

namespace freecell::board {

namespace {
// The glow, the rim and the card's rounded corner, in the picture's pixels.
constexpr float kCornerPixels = 24.0f + 30.0f;
}  // namespace

engine::SpritePtr SlicedGlow(const engine::SpritePtr& picture) {
  if (!picture) return nullptr;
  const engine::Borders corners{kCornerPixels, kCornerPixels, kCornerPixels, kCornerPixels};
  return std::make_shared<engine::Sprite>(picture->TexturePtr(), picture->Region(), picture->Name() + "Sliced",
                                          corners);
}

}  // namespace freecell::board
