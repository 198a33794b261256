#pragma once
// The figures of the court cards: a jack, queen or king drawn as a bust in
// a half panel, with the other half its copy turned half a turn. Each suit
// dresses its figures in its own colours and hands them its own emblem.

#include "content/art/CardStyle.h"
#include "content/raster/Canvas.h"

namespace freecell::content {

// Draws one half-figure of rank 10 (jack), 11 (queen) or 12 (king). `toPixels`
// maps figure units, where the half panel runs x -1..1 and y from about
// -1.33 up to 0 at the panel's middle line, onto the card.
void DrawCourtHalf(Canvas& canvas, const CardStyle& style, Suit suit, int rank,
                   const Affine& toPixels);

}  // namespace freecell::content
