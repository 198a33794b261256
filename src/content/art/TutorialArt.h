#pragma once
// The five how-to-play pages: the rules shown on a small drawn board.
//   0 the layout: foundations, free cells and eight columns
//   1 building down in alternating colours
//   2 parking a card in a free cell
//   3 moving a run, as long as free cells and empty columns allow
//   4 tapping a card to send it home, or dragging it where it fits

#include "engine/render/Image.h"

namespace freecell::content {

constexpr int kTutorialPageCount = 5;
constexpr int kTutorialWidth = 960;
constexpr int kTutorialHeight = 600;

engine::Image DrawTutorialPage(int page);

}  // namespace freecell::content
