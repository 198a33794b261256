#pragma once
// A dry run of a plan (DigPlan.h) over a tableau it does not change: it keeps only what the plan
// touches (the cards taken off columns, the cards put on them, the cells and homes it fills) and
// then tells the figures the heuristic scores. Most plans a search looks at are never taken, so
// trying them this way saves making and taking back every one of their moves.

#include <array>
#include <cstdint>

#include "solver/Heuristic.h"
#include "solver/Tableau.h"

namespace freecell::solver {

class PlanSketch {
 public:
  explicit PlanSketch(const Tableau& t);

  // The board members DigPlan.h asks for.
  int Size(int column) const { return keep_[column] + added_[column]; }
  Card At(int column, int index) const {
    return index < keep_[column] ? t_.At(column, index) : extra_[column][index - keep_[column]];
  }
  int TopRun(int column) const;
  std::uint16_t Where(Card card) const { return where_[card]; }
  int EmptyCells() const { return emptyCells_; }
  int EmptyColumns() const { return emptyColumns_; }
  int FirstEmptyCell() const;
  int FirstEmptyColumn() const;
  void MoveRun(int from, int count, int to, Card lead);
  void ToCell(int from, int cell, Card card);
  void ToHome(int from, Card card);
  void CellToHome(int cell, Card card);  // not part of a plan: a single move home from a cell

  // After the plan: the figures of the position it leads to. False when a card it uncovers (or
  // one its moves home made safe) would go home at once: then the plan must be made for real.
  bool Figures(PositionFigures& figures) const;

 private:
  static constexpr int kMaxAdded = 24;

  void Touch(int column) { touched_ |= 1u << column; }
  void TakeTop(int from);
  int OrderedBase(int column) const;

  const Tableau& t_;
  std::array<std::uint8_t, kColumns> keep_{};   // cards of the tableau's column still there
  std::array<std::uint8_t, kColumns> added_{};  // cards put on them
  std::array<std::array<Card, kMaxAdded>, kColumns> extra_;  // only the first added_[c] of each are read
  std::array<std::uint16_t, kDeckSize> where_{};
  std::array<std::uint8_t, kSuits> home_{};
  std::uint32_t touched_ = 0;
  std::uint32_t cellsUsed_ = 0;  // bit per occupied cell
  int emptyCells_ = 0;
  int emptyColumns_ = 0;
};

}  // namespace freecell::solver
