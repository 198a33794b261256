#pragma once
// The application icon: two aces fanned on the table's green, drawn at any
// square size (the desktop's 16 to 512 pixel icons are drawn, not scaled).
#include "engine/render/Image.h"

namespace freecell::content {

engine::Image DrawAppIcon(int size);

}  // namespace freecell::content
