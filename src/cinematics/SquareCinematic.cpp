/*
 * Hands the layout's square corner points to the shared shape cinematic.
 */
#include "cinematics/SquareCinematic.h"

namespace freecell::cinematics {

ShapePoints SquareCinematic::Points(const CinematicLayout& layout) const { return layout.Square; }

}  // namespace freecell::cinematics
