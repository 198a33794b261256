/*
 * Works out where a plan leads while leaving the tableau alone. A column is the bottom keep_ cards
 * still lying there plus the extra_ cards put on top; places, home counts and cells are tracked in
 * the sketch's own members. Moves mark the columns they touch, so Figures corrects the tableau's
 * totals for those columns alone.
 */
#include "solver/PlanSketch.h"

#include <cstring>

#include "solver/AutoPlay.h"

namespace freecell::solver {

PlanSketch::PlanSketch(const Tableau& t)
    : t_(t), where_(t.WhereAll()), emptyCells_(t.EmptyCells()), emptyColumns_(t.EmptyColumns()) {
  for (int c = 0; c < kColumns; ++c) keep_[c] = static_cast<std::uint8_t>(t.Size(c));
  for (int suit = 0; suit < kSuits; ++suit) home_[suit] = static_cast<std::uint8_t>(t.Home(suit));
  for (int i = 0; i < kCells; ++i) {
    if (t.Cell(i) != kNoCard) cellsUsed_ |= 1u << i;
  }
}

int PlanSketch::TopRun(int column) const {
  if ((touched_ >> column & 1) == 0) return t_.TopRun(column);
  const int size = Size(column);
  int run = size > 0 ? 1 : 0;
  while (run < size && FitsOn(At(column, size - run), At(column, size - run - 1))) ++run;
  return run;
}

int PlanSketch::FirstEmptyCell() const {
  int cell = 0;
  while (cellsUsed_ >> cell & 1) ++cell;
  return cell;
}

int PlanSketch::FirstEmptyColumn() const {
  int column = 0;
  while (Size(column) != 0) ++column;
  return column;
}

void PlanSketch::MoveRun(int from, int count, int to, Card) {
  const int fromSize = Size(from);
  // Asked before any card lands, since the target's size changes in the loop below.
  if (Size(to) == 0) --emptyColumns_;
  for (int i = fromSize - count; i < fromSize; ++i) {
    const Card card = At(from, i);
    // Size(to) is read before added_ grows, so it is the card's own index. Two cards moved onto a
    // column 2 of 5 cards get 2 << 6 | 5 = 133, then 134.
    where_[card] = static_cast<std::uint16_t>(to << 6 | Size(to));
    extra_[to][added_[to]++] = card;
  }
  if (added_[from] >= count) {
    added_[from] = static_cast<std::uint8_t>(added_[from] - count);
  } else {
    // Added cards lie on top and leave first; the kept ones supply the rest. Moving 3 with 1 added
    // and 5 kept leaves 3 kept and none added.
    keep_[from] = static_cast<std::uint8_t>(keep_[from] - (count - added_[from]));
    added_[from] = 0;
  }
  if (Size(from) == 0) ++emptyColumns_;
  Touch(from);
  Touch(to);
}

void PlanSketch::TakeTop(int from) {
  if (added_[from] > 0) {
    --added_[from];
  } else {
    --keep_[from];
  }
  if (Size(from) == 0) ++emptyColumns_;
  Touch(from);
}

void PlanSketch::ToCell(int from, int cell, Card card) {
  cellsUsed_ |= 1u << cell;
  --emptyCells_;
  where_[card] = Tableau::kInCell;
  TakeTop(from);
}

void PlanSketch::ToHome(int from, Card card) {
  ++home_[SuitOf(card)];
  where_[card] = Tableau::kAtHome;
  TakeTop(from);
}

void PlanSketch::CellToHome(int cell, Card card) {
  ++home_[SuitOf(card)];
  where_[card] = Tableau::kAtHome;
  cellsUsed_ &= ~(1u << cell);
  ++emptyCells_;
}

int PlanSketch::OrderedBase(int column) const {
  const int size = Size(column);
  if (size == 0) return 0;
  int base = std::min<int>(t_.OrderedBase(column), keep_[column]);
  // Cards put on top can lengthen the base only if every kept card is in order; a break among the
  // kept cards ends it for good. With nothing kept, the first added card starts a base of 1.
  if (base == keep_[column]) {
    if (base == 0) base = 1;
    while (base < size && FitsOn(At(column, base), At(column, base - 1))) ++base;
  }
  return base;
}

bool PlanSketch::Figures(PositionFigures& f) const {
  // Would anything go home on its own now? Only the next card of a suit can.
  for (int suit = 0; suit < kSuits; ++suit) {
    const int rank = home_[suit];
    if (rank == kRanks) continue;
    // Suits 0 and 1 share a colour, as do 2 and 3, so safety is judged by the home counts of the
    // opposite pair.
    const int other = suit < 2 ? 2 : 0;
    if (!AutoPlay::IsSafeRank(rank, home_[other], home_[other + 1])) continue;
    const std::uint16_t where = where_[MakeCard(rank, suit)];
    // A safe card in a cell or on top of a column would go home by itself, and the figures would
    // then describe a position that does not last.
    if (where == Tableau::kInCell) return false;
    if (where < Tableau::kInCell && (where & 63) == Size(where >> 6) - 1) return false;
  }
  f.misplaced = t_.Misplaced();
  f.underRuns = t_.UnderRuns();
  for (std::uint32_t touched = touched_; touched != 0; touched &= touched - 1) {
    const int c = __builtin_ctz(touched);
    const int size = Size(c);
    // Swaps the column's old share for its new one: going from 7 cards to 5 over a base of 4 adds
    // 1 - 3 = -2.
    f.misplaced += (size - OrderedBase(c)) - (t_.Size(c) - t_.OrderedBase(c));
    f.underRuns += (size - TopRun(c)) - (t_.Size(c) - t_.TopRun(c));
  }
  f.cellsUsed = kCells - emptyCells_;
  f.nonEmpty = kColumns - emptyColumns_;
  f.cardsHome = home_[0] + home_[1] + home_[2] + home_[3];
  return true;
}

}  // namespace freecell::solver
