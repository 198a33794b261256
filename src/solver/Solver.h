#pragma once
// The exact solver behind one call: give it a board of the game (a deal or a game in progress) and
// it answers Solved with the moves, ProvenUnsolvable, or GaveUp with the reason (SolveResult.h).
// Every move it hands out has been played with the game's own rules to a win.
//
//   solver::Solver solver({.maxStates = 2'000'000});
//   const solver::SolveResult result = solver.Solve(game.DeckData, &cancelFlag);
//   if (result.verdict == solver::SolveVerdict::Solved) Play(result.steps);
//
// Solve may be called from any thread on a board that thread owns (or a copy); setting the cancel
// flag from another thread ends it soon after with GaveUp / Cancelled. One Solve at a time per
// object; it keeps its memory warm between calls, so reuse one object for many boards.

#include <atomic>

#include "core/DeckData.h"
#include "solver/BestFirstSearch.h"
#include "solver/SolveResult.h"

namespace freecell::solver {

class Solver {
 public:
  explicit Solver(SolveLimits limits = {}, HeuristicWeights weights = {});

  SolveResult Solve(const DeckData& deck, const std::atomic<bool>* cancel = nullptr);
  const SolveLimits& Limits() const { return limits_; }

 private:
  SolveLimits limits_;
  BestFirstSearch search_;
};

}  // namespace freecell::solver
