#pragma once
// A board of the game read into the solver's form, or the reason it cannot be: every one of the 52
// cards exactly once, face up, in a column, a cell or on a foundation built up from its ace in one
// suit; at most eight columns and four cells. The start columns become the root the position keys
// are made against, in the board's own column order, so a move's indexes are the board's indexes.

#include <array>
#include <string>

#include "core/DeckData.h"
#include "solver/Tableau.h"

namespace freecell::solver {

struct StartPosition {
  RootColumns root;
  int columns = 0;
  std::array<Card, kCells> cells{};
  std::array<std::uint8_t, kSuits> home{};
  std::string problem;  // empty when the board can be solved

  static StartPosition FromDeck(const DeckData& deck);
  // The start as a working tableau; it refers to `root`, so this object must outlive it.
  Tableau MakeTableau() const;
};

}  // namespace freecell::solver
