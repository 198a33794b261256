/*
 * Hands the layout's triangle corner points to the shared shape cinematic.
 */
#include "cinematics/TriangleCinematic.h"

namespace freecell::cinematics {

ShapePoints TriangleCinematic::Points(const CinematicLayout& layout) const { return layout.Triangle; }

}  // namespace freecell::cinematics
