/*
 * Solve reads the deck into a start position, searches from it, and has the moves found replayed
 * with the game's rules before it answers Solved. A board that cannot be read skips the search and
 * comes back as GaveUp with the problem as message. The two name functions turn the enums into
 * text.
 */
#include "solver/Solver.h"

#include <chrono>

#include "base/Log.h"
#include "solver/SolutionWriter.h"
#include "solver/StartPosition.h"

namespace freecell::solver {

const char* VerdictName(SolveVerdict verdict) {
  switch (verdict) {
    case SolveVerdict::Solved:
      return "solved";
    case SolveVerdict::ProvenUnsolvable:
      return "proven unsolvable";
    case SolveVerdict::GaveUp:
      return "gave up";
  }
  return "?";
}

// None gives an empty text, so a verdict without a reason adds nothing when printed.
const char* ReasonName(GaveUpReason reason) {
  switch (reason) {
    case GaveUpReason::None:
      return "";
    case GaveUpReason::StateLimit:
      return "state limit";
    case GaveUpReason::MemoryLimit:
      return "memory limit";
    case GaveUpReason::TimeLimit:
      return "time limit";
    case GaveUpReason::Cancelled:
      return "cancelled";
    case GaveUpReason::InvalidPosition:
      return "invalid position";
    case GaveUpReason::Fault:
      return "solver fault";
  }
  return "?";
}

Solver::Solver(SolveLimits limits, HeuristicWeights weights) : limits_(limits), search_(weights) {}

SolveResult Solver::Solve(const DeckData& deck, const std::atomic<bool>* cancel) {
  const auto began = std::chrono::steady_clock::now();
  SolveResult result;
  // Kept in a named local because the tableau made from it refers to its root columns during the
  // search.
  const StartPosition start = StartPosition::FromDeck(deck);
  if (!start.problem.empty()) {
    result.reason = GaveUpReason::InvalidPosition;
    result.message = start.problem;
  } else {
    SearchOutcome outcome = search_.Run(start.MakeTableau(), limits_, cancel);
    result.verdict = outcome.verdict;
    result.reason = outcome.reason;
    result.figures = outcome.figures;
    // Write fills result.steps as it goes, so a failed replay leaves a partial list that has to be
    // cleared below.
    if (outcome.verdict == SolveVerdict::Solved &&
        !SolutionWriter::Write(deck, outcome.moves, result.steps, result.message)) {
      // A fault of ours, not of the board: say so loudly and claim nothing.
      Log::Error("Solver fault: " + result.message + "; the solution is withheld");
      result.verdict = SolveVerdict::GaveUp;
      result.reason = GaveUpReason::Fault;
      result.steps.clear();
    }
  }
  // Replaces the search's own time, so reading the board and replaying the moves count too, and a
  // refused board also gets a time.
  result.figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return result;
}

}  // namespace freecell::solver
