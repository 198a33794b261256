#pragma once
// The game's look for the widget kit: the interface pictures of the content
// (panels, green and blue buttons, tabs, page dots, bars, knob, badge,
// field) with the designed text colours.

#include "ui/Skin.h"

namespace freecell::content {
class SpriteManager;
}

namespace freecell::ui {

// With no sprite manager, the kit's plain colours.
Skin GameSkin(content::SpriteManager* sprites);

}  // namespace freecell::ui
