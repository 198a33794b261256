#include "board/layout/CardSpacing.h"

#include <algorithm>

#include "config/SettingConfigManager.h"

namespace freecell::board {

namespace {
// Landscape spacing rule: an open card shares the board height less this
// reserve; a card is never closer than the floor to the next; each face-down
// card beyond the auto-scale count takes this much off a closed card.
constexpr float kLandscapeSpacingReserve = 180;
constexpr int kMinSpacing = 10;
constexpr int kCloseSpacingStep = 5;
constexpr float kAutoScaleLimit4x3 = 1.35f;
constexpr float kAutoScaleLimit3x2 = 1.6f;
}  // namespace

SpacingValues PortraitSpacingOf(const SettingConfigManager& t) {
  return {t.PaddingTopCardCloseNormal, t.PaddingTopCardCloseScaled, t.PaddingTopCardCantMoveNormal,
          t.PaddingTopCardCantMoveScaled, t.PaddingTopCardCanMoveNormal};
}

SpacingValues LandscapeSpacingOf(const SettingConfigManager& t) {
  return {t.PaddingTopCardCloseNormalLandscape, t.PaddingTopCardCloseScaledLandscape,
          t.PaddingTopCardCantMoveNormalLandscape, t.PaddingTopCardCantMoveScaledLandscape,
          t.PaddingTopCardCanMoveNormalLandscape};
}

int PickMaxCardAutoScale(float aspect, int for4x3, int for3x2, int for2x1) {
  if (aspect <= kAutoScaleLimit4x3) return for4x3;
  if (aspect <= kAutoScaleLimit3x2) return for3x2;
  return for2x1;
}

int CardSpacing(const SpacingInput& in, const SpacingValues& portrait, const SpacingValues& landscape) {
  auto pick = [&](const SpacingValues& v) {
    switch (in.category) {
      case SpacingCategory::Close: return in.scaled ? v.CloseScaled : v.CloseNormal;
      case SpacingCategory::CantMove: return in.scaled ? v.CantMoveScaled : v.CantMoveNormal;
      case SpacingCategory::CanMove: return v.CanMoveNormal;
    }
    return v.CanMoveNormal;
  };
  if (in.orientation == BoardOrientation::Portrait) return pick(portrait);

  const int b = in.squarish ? in.landscapeBase4x3 : pick(landscape);
  const int k = in.openCount;
  if (in.category == SpacingCategory::Close) {
    if (k > in.maxCardAutoScale)
      return std::max(kMinSpacing, b - kCloseSpacingStep * (k - in.maxCardAutoScale));
    return b;
  }
  if (k <= 0) return b;
  const float shared = (in.boardHeight - kLandscapeSpacingReserve) / static_cast<float>(k);
  return static_cast<int>(std::max<float>(kMinSpacing, std::min<float>(shared, b)));
}

}  // namespace freecell::board
