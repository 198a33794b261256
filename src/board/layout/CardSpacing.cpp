#include "board/layout/CardSpacing.h"

#include <algorithm>
#include <cmath>

#include "config/SettingConfigManager.h"

namespace freecell::board {

namespace {
// The cards the tuning table's values were set for.
constexpr float kDesignedHeightPotrait = 176;
constexpr float kDesignedHeightLandscape = 196;
}  // namespace

SpacingShares PortraitSpacingOf(const SettingConfigManager& t) {
  return {t.PaddingTopCardCloseNormal / kDesignedHeightPotrait, t.PaddingTopCardCantMoveNormal / kDesignedHeightPotrait,
          t.PaddingTopCardCanMoveNormal / kDesignedHeightPotrait};
}

SpacingShares LandscapeSpacingOf(const SettingConfigManager& t) {
  return {t.PaddingTopCardCloseNormalLandscape / kDesignedHeightLandscape,
          t.PaddingTopCardCantMoveNormalLandscape / kDesignedHeightLandscape,
          t.PaddingTopCardCanMoveNormalLandscape / kDesignedHeightLandscape};
}

int CardSpacing(const SpacingInput& in, const SpacingShares& shares, float floorShare) {
  const float h = in.cardHeight;
  const float share = in.category == SpacingCategory::Close      ? shares.Close
                      : in.category == SpacingCategory::CantMove ? shares.CantMove
                                                                 : shares.CanMove;
  float spread = 1.0f;
  if (in.count > 1 && shares.CanMove > 0) {
    // The spread at which a column of this many movable cards exactly fills its room;
    // cards of the other kinds take less, so the column fits whatever it holds.
    const float fill = (in.columnRoom - h) / (static_cast<float>(in.count - 1) * shares.CanMove * h);
    spread = std::min(kSpacingGrowCap, fill);
  }
  return static_cast<int>(std::floor(std::max(floorShare * h, share * h * spread)));
}

}  // namespace freecell::board
