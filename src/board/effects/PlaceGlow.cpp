/*
 * Sizes a glow to reach past a card-sized place and restarts its fade from clear.
 */
#include "board/effects/PlaceGlow.h"

#include "board/effects/CardGlow.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace freecell::board {

Vec2 GlowSizeFor(Vec2 card) {
  // The width's share serves both axes: a 280 by 400 card gives 328 by 448.
  const float glow = 2 * kCardGlowBorder * card.x;
  return card + Vec2{glow, glow};
}

void PulseGlow(engine::TweenManager& tweens, engine::ImageView* glow) {
  // Old fades go first, or two would drive the same alpha.
  tweens.KillAll(&glow->GetNode());
  glow->SetColor(kPlaceGlowColor.WithAlpha(0));
  tweens.Fade(glow, 1.0f, kPlaceGlowSeconds / 2).SetEase(engine::Ease::OutSine).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace freecell::board
