#pragma once
// Interface pictures: tabs, page dots, hint notice boards, panels and
// buttons (drawn for nine-slice scaling), the win logo, rings, coin,
// highlight marker, hint and glow frames, card shadow and empty-slot outlines.
// Each returns a finished picture; the catalogue gives them their names.

#include "engine/render/Image.h"

namespace freecell::content {

engine::Image DrawTab(bool selected);
engine::Image DrawPageDot(bool selected);
engine::Image DrawHintBoard(bool noMove);
// Nine-slice: keep kPanelSlice pixels at each edge unscaled.
constexpr int kPanelSlice = 64;
engine::Image DrawPanel();
constexpr int kButtonSlice = 48;
engine::Image DrawButton(bool primary);
engine::Image DrawWinLogo();
engine::Image DrawRing();
engine::Image DrawCoin();
// Card-sized overlays, with kCardGlowPad pixels of glow around the card.
constexpr int kCardGlowPad = 24;
// Coloured outlines with a soft outer glow, clear over the card itself:
// gold for the next card home, cyan for the hint, white for tinting.
engine::Image DrawHighlightMarker();
engine::Image DrawHintFrame();
engine::Image DrawGlowFrame();
engine::Image DrawCardShadow();
// Free cell (suit < 0) and a foundation owned by a suit (a faint suit).
engine::Image DrawEmptySlot(int suit);
// An empty foundation any ace may take: a faint "A" over the four suits.
engine::Image DrawFoundationSlot();

}  // namespace freecell::content
