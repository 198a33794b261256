#pragma once
// Clips the node's children (and the node's own drawing) to its rectangle,
// on screen and for the pointer. The clip is the rectangle's axis-aligned
// box on screen; nested masks intersect.

#include "engine/scene/Component.h"

namespace freecell::engine {

class ClipMask final : public Component {};

}  // namespace freecell::engine
