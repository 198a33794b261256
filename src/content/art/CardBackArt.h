#pragma once
// Card backs: a white margin around a patterned panel, in four designs.

#include "engine/render/Image.h"

namespace freecell::content {

constexpr int kCardBackCount = 4;

// Back `id` (0 blue lattice, 1 red rosettes, 2 green weave, 3 midnight and
// gold); unknown ids draw back 0. Same size as the faces.
engine::Image DrawCardBack(int id, int width = 280);

}  // namespace freecell::content
