#pragma once
// Which of the loading screen's two layouts start-up shows. A saved POTRAIT
// or LANDSCAPE decides; AUTO follows what the orientation manager reports,
// and when it has not settled on portrait or landscape yet (a square window,
// a device lying flat, landscape-right) the window's shape decides, so that
// start-up always goes on.
#include "core/SettingData.h"

namespace freecell::app {

enum class BootLayout { Portrait, Landscape };

// `screenOrientation` is the manager's code (1 portrait, 3 landscape; anything else: not settled).
BootLayout ChooseBootLayout(Orientation saved, int screenOrientation, int windowWidth, int windowHeight);

}  // namespace freecell::app
