/*
 * Solves the deal, then replays the winning line on its own board. At each position from `from`
 * on, while a slot is free, it tries each column's last card there on a copy and lets a second,
 * small solver judge the result. The first proven loss ends the search.
 */
#include "solver/LosingMove.h"

#include "core/BoardMoves.h"
#include "solver/Solver.h"

namespace freecell::solver {

std::optional<LosingLine> LosingMove::Find(const DeckData& deal, std::size_t from) {
  Solver solver;
  const SolveResult line = solver.Solve(deal);
  if (line.verdict != SolveVerdict::Solved) return std::nullopt;
  // Small searches: a move that loses outright is proven lost in a handful of positions.
  Solver judge({.maxStates = 2000});
  DeckData board = deal;
  for (std::size_t i = 0; i < line.steps.size(); ++i) {
    const int cell = board.SlotCard.GetEmptySlotId();
    if (i >= from && cell >= 0) {
      for (const PileData& pile : board.ListPile) {
        if (pile.IsEmpty()) continue;
        StepData step(0, pile.GetLastCardRealTime()->ID, pile.Size() - 1);
        step.IdPile = pile.Id;
        step.AddSlotTarget(cell);
        DeckData next = board;
        if (!BoardMoves::PlayStep(next, step)) continue;
        // Only a proof counts; a judge that gives up at its limit leaves the move undecided and
        // the loop goes on.
        if (judge.Solve(next).verdict == SolveVerdict::ProvenUnsolvable) {
          return LosingLine{{line.steps.begin(), line.steps.begin() + static_cast<std::ptrdiff_t>(i)}, step};
        }
      }
    }
    BoardMoves::PlayStep(board, line.steps[i]);
  }
  return std::nullopt;
}

}  // namespace freecell::solver
