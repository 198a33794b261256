#pragma once
// The game's configured popups, expanded from the one table (PopupTable.h):
// an entry for every type that has a popup, in table order.

#include <vector>

#include "popups/framework/PopupItem.h"

namespace freecell::popups {

std::vector<PopupTemplate> GamePopupItems();

}  // namespace freecell::popups
