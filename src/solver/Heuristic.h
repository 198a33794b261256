#pragma once
// How far a position looks from a win, for the best-first order (lower is tried first). It only
// orders the search: a wrong guess costs time, never a wrong verdict. Every term comes from what
// the tableau keeps up to date, so a score costs a few additions.
//
// A position whose columns are all in order (each column one alternating run from its base) is
// won: the lowest card not home is always free to go, so Score also reports that.

#include "solver/SolverMove.h"
#include "solver/Tableau.h"

namespace freecell::solver {

struct HeuristicWeights {
  // Tuned on the classic deals 1-32000 for the fewest positions searched (solver_bench --weights).
  int misplaced = 2;      // per card above the ordered base of its column
  int nextDepth = 0;      // per card above the next card of a suit to go home
  int cells = 6;          // per occupied cell
  int notHome = 0;        // per card not home
  int emptyColumns = 7;   // per column that is not empty
  int depth = 19;         // eighths per move made since the start (keeps the search from sinking)
  int underRun = 1;       // per card below the alternating run at the top of its column
};

// What a score is made of, for a position that may not have been laid out (see ScoreAfter).
struct PositionFigures {
  int misplaced = 0;  // cards above their column's ordered base
  int underRuns = 0;  // cards below their column's top run
  int cellsUsed = 0;
  int nonEmpty = 0;   // columns holding cards
  int cardsHome = 0;
};

class Heuristic {
 public:
  static constexpr int kMaxScore = 2047;

  explicit Heuristic(HeuristicWeights weights = {}) : weights_(weights) {}
  // Without the depth term.
  int Score(const Tableau& tableau, bool& ordered) const;
  // The score the position would have after the move, worked out without making it: for single
  // moves and runs that send nothing home (no card home, none exposed that would go home at once).
  // False for the rest, which the caller makes and scores.
  bool ScoreAfter(const Tableau& tableau, const SolverMove& move, int& score, bool& ordered) const;
  // The score from figures worked out elsewhere (a PlanSketch); false when a term needs more.
  bool ScoreFigures(const PositionFigures& figures, int& score, bool& ordered) const;
  // The score of a position `depth` moves from the start.
  int Priority(int score, int depth) const {
    const int priority = score + depth * weights_.depth / 8;
    return priority < kMaxScore ? priority : kMaxScore;
  }

 private:
  int Combine(const PositionFigures& figures, int nextDepth) const;

  HeuristicWeights weights_;
};

}  // namespace freecell::solver
