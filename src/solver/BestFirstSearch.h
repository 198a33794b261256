#pragma once
// The search: best-first over canonical positions, every safe move home made at once, each
// position stored once. It ends with a win (the whole move list from the start position, the
// automatic moves and the closing run home included), with the proof that no position reachable
// from the start is won, or at a limit.
//
// Duplicates are found late: expanding a position scores every move from it (worked out, or made
// and taken back) and queues the moves, not the positions; a position gets its key and its place
// in the store only when its move comes off the queue. Most queued moves are never tried, so most
// positions never cost a key or memory. A position in the store has had all its moves queued (its
// second half as one entry that queues the rest), so an empty queue means every reachable
// position was expanded: the proof of no solution.
//
// One search at a time per object; the object keeps its memory warm for the next search.

#include <array>
#include <atomic>
#include <vector>

#include "solver/Heuristic.h"
#include "solver/MoveGenerator.h"
#include "solver/OpenList.h"
#include "solver/SolveResult.h"
#include "solver/SolverMove.h"
#include "solver/StateStore.h"
#include "solver/Tableau.h"

namespace freecell::solver {

struct SearchOutcome {
  SolveVerdict verdict = SolveVerdict::GaveUp;
  GaveUpReason reason = GaveUpReason::None;
  std::vector<SolverMove> moves;  // Solved: in play order, indexes as on the start tableau
  SolveFigures figures;
};

class BestFirstSearch {
 public:
  explicit BestFirstSearch(HeuristicWeights weights = {});

  // `start` is read, never changed; its root must be the one its keys were made with.
  SearchOutcome Run(const Tableau& start, const SolveLimits& limits, const std::atomic<bool>* cancel);

 private:
  // A position's moves are queued in two halves: first the moves that spend nothing, and one entry
  // standing for the second half (cards into cells, runs split off a fitting card onto an empty
  // column or another card), which is expanded only if the search comes back to it.
  enum class Half { First, Later };
  // Queues one half of the moves from `node` (laid out on `t`). Returns the stored node of a won
  // position one move away, or kNoParent.
  std::uint32_t Expand(Tableau& t, std::uint32_t node, int depth, Half half);
  std::vector<SolverMove> ReadBack(const Tableau& start, std::uint32_t node) const;

  struct OnLine {
    std::uint32_t node;
    int mark;
  };

  Heuristic heuristic_;
  std::array<SolverMove, MoveGenerator::kMaxMoves> moves_;  // Expand's, kept to save its set-up
  OpenList open_;
  StateStore store_;
  std::vector<OnLine> line_;
};

}  // namespace freecell::solver
