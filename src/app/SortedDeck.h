#pragma once
// A deal that plays itself: every column descends by rank within one suit,
// so auto-complete sends every card home (the win's screenshots).
#include "core/DeckData.h"

namespace freecell::app {

DeckData SortedDeck();

}  // namespace freecell::app
