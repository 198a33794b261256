#pragma once
// Interface pictures: tabs, page dots, hint notice boards, panels and
// buttons (drawn for nine-slice scaling), the win logo, rings, coin,
// highlight marker, hint frame, card shadow and empty-slot outlines.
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
engine::Image DrawHighlightMarker();
engine::Image DrawHintFrame();
engine::Image DrawCardShadow();
// Free cell (suit < 0) and foundation places (a faint suit).
engine::Image DrawEmptySlot(int suit);

}  // namespace freecell::content
