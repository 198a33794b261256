/*
 * Picks the start-up layout by falling through from saved setting to reported orientation to
 * window shape.
 */
#include "app/boot/BootLayout.h"

#include "board/orientation/OrientationDetectManager.h"

namespace freecell::app {

BootLayout ChooseBootLayout(Orientation saved, int screenOrientation, int windowWidth, int windowHeight) {
  using Manager = board::OrientationDetectManager;
  if (saved == Orientation::LANDSCAPE) return BootLayout::Landscape;
  if (saved == Orientation::POTRAIT) return BootLayout::Portrait;
  if (screenOrientation == Manager::kScreenPortrait) return BootLayout::Portrait;
  if (screenOrientation == Manager::kScreenLandscape) return BootLayout::Landscape;
  // The comparison is strict, so a square 800 by 800 window gets Portrait.
  return windowWidth > windowHeight ? BootLayout::Landscape : BootLayout::Portrait;
}

}  // namespace freecell::app
