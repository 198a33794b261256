#pragma once
// What a solve answers. Solved comes with a move list; ProvenUnsolvable only after every position
// reachable from the start was searched; anything less is GaveUp with the reason. A solver never
// answers "unsolvable" on a guess.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/StepData.h"

namespace freecell::solver {

enum class SolveVerdict { Solved, ProvenUnsolvable, GaveUp };

enum class GaveUpReason {
  None,
  StateLimit,      // more positions than SolveLimits::maxStates
  MemoryLimit,     // the stored positions would need more than SolveLimits::maxBytes
  TimeLimit,       // longer than SolveLimits::maxSeconds
  Cancelled,       // asked to stop from another thread
  InvalidPosition,  // not a position of this game (see SolveResult::message)
  Fault            // the solver's own moves failed the game's rules: a bug, logged, nothing claimed
};

struct SolveLimits {
  std::uint64_t maxStates = 30'000'000;
  std::size_t maxBytes = std::size_t{2} << 30;
  double maxSeconds = 0;  // 0: no time limit
};

struct SolveFigures {
  std::uint64_t states = 0;    // distinct positions stored
  std::uint64_t expanded = 0;  // positions whose moves were tried
  std::size_t peakBytes = 0;   // memory of the search at its largest
  double seconds = 0;
};

struct SolveResult {
  SolveVerdict verdict = SolveVerdict::GaveUp;
  GaveUpReason reason = GaveUpReason::None;
  std::string message;          // for InvalidPosition: what is wrong with it
  std::vector<StepData> steps;  // Solved: the moves, each legal after the ones before it
  SolveFigures figures;
};

const char* VerdictName(SolveVerdict verdict);
const char* ReasonName(GaveUpReason reason);

}  // namespace freecell::solver
