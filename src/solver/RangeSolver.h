#pragma once
// Solves a range of classic numbered deals, or any list of boards, on several threads, one
// Solver per thread (each keeps its memory warm from board to board). Results come back on the
// calling thread in order, so a caller can print or check them as they come without locks.

#include <atomic>
#include <cstdint>
#include <functional>

#include "core/DeckData.h"
#include "solver/Heuristic.h"
#include "solver/SolveResult.h"

namespace freecell::solver {

struct RangeProgress {
  std::uint32_t done = 0;   // deals reported so far
  std::uint32_t total = 0;
  std::uint32_t solved = 0, unsolvable = 0, gaveUp = 0;
  double seconds = 0;       // since the start
};

class RangeSolver {
 public:
  // `workers` 0: one per core.
  RangeSolver(SolveLimits limits, int workers, HeuristicWeights weights = {});

  // Deals first, first + step, ... up to last. `onResult` gets each deal's result in deal order;
  // `onProgress` runs about once a second and once at the end. Setting `cancel` stops the workers;
  // the deals they were on come back as GaveUp / Cancelled and the rest are not reported.
  RangeProgress Run(std::uint32_t first, std::uint32_t last,
                    const std::function<void(std::uint32_t deal, const SolveResult&)>& onResult,
                    const std::function<void(const RangeProgress&)>& onProgress = {},
                    const std::atomic<bool>* cancel = nullptr, std::uint32_t step = 1);

  // Boards 0 .. count - 1, each made by `board(index)` on a worker thread; as Run otherwise.
  RangeProgress RunBoards(std::uint32_t count, const std::function<DeckData(std::uint32_t index)>& board,
                          const std::function<void(std::uint32_t index, const SolveResult&)>& onResult,
                          const std::function<void(const RangeProgress&)>& onProgress = {},
                          const std::atomic<bool>* cancel = nullptr);

  int Workers() const { return workers_; }
  static int DefaultWorkers();

 private:
  SolveLimits limits_;
  int workers_;
  HeuristicWeights weights_;
};

}  // namespace freecell::solver
