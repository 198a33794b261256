#pragma once
// The plans of MoveGenerator.h ("digs"), written once for any board with these members:
//   int Size(int column); Card At(int column, int index); int TopRun(int column);
//   std::uint16_t Where(Card card);                     // as Tableau::Where
//   int EmptyCells(); int EmptyColumns(); int FirstEmptyCell(); int FirstEmptyColumn();
//   void MoveRun(int from, int count, int to, Card lead);
//   void ToCell(int from, int cell, Card card); void ToHome(int from, Card card);
// The tableau makes the moves; a PlanSketch only works out where they lead. Both ask the same
// questions in the same order, so they make the same choices.

#include <algorithm>
#include <cstdint>

#include "solver/SolverCard.h"
#include "solver/Tableau.h"

namespace freecell::solver::plan {

// Moves the top of `column` aside, leaving at least `keep` cards: the longest part of its top run
// that fits a column's top card (never column `avoid`'s), else its top card into a cell, else
// what may go onto an empty column. False when nothing can go.
template <class Board>
bool ClearTop(Board& b, int column, int keep, int avoid) {
  const int size = b.Size(column);
  const int run = std::min(b.TopRun(column), size - keep);
  const int freeCells = b.EmptyCells();
  const int emptyColumns = b.EmptyColumns();
  const int limit = (freeCells + 1) << emptyColumns;
  for (int count = std::min(run, limit); count >= 1; --count) {
    const Card lead = b.At(column, size - count);
    if (RankOf(lead) == kRanks - 1) continue;
    for (int bit = 0; bit < 2; ++bit) {
      const std::uint16_t where = b.Where(ParentOf(lead, bit));
      if (where >= Tableau::kInCell) continue;
      const int target = where >> 6;
      if (target == avoid || (where & 63) != b.Size(target) - 1) continue;
      b.MoveRun(column, count, target, lead);
      return true;
    }
  }
  if (freeCells > 0) {
    b.ToCell(column, b.FirstEmptyCell(), b.At(column, size - 1));
    return true;
  }
  if (emptyColumns > 0) {
    const int count = std::min(run, 1 << (emptyColumns - 1));  // no cell is free here
    b.MoveRun(column, count, b.FirstEmptyColumn(), b.At(column, size - count));
    return true;
  }
  return false;
}

// Digs out the card `count` from the top of `column` and sends it home (`onto` -1) or puts it on
// the top card of column `onto`. False when the cards above it find no room.
template <class Board>
bool Dig(Board& b, int column, int count, int onto) {
  const int keep = b.Size(column) - count + 1;
  while (b.Size(column) > keep) {
    if (!ClearTop(b, column, keep, onto)) return false;
  }
  const Card card = b.At(column, keep - 1);
  if (onto < 0) {
    b.ToHome(column, card);
  } else {
    b.MoveRun(column, 1, onto, card);
  }
  return true;
}

}  // namespace freecell::solver::plan
