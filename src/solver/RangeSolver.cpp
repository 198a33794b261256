/*
 * Worker threads take board indexes from a shared counter, solve them and leave the results in a
 * map, while the calling thread takes them out in index order and runs the callbacks. Run only
 * translates deal numbers to indexes and back; RunBoards does the work. One mutex guards the map,
 * and the condition variable wakes the caller when a result lands or a worker ends. The threads
 * are joined before RunBoards returns, since they use its locals by reference.
 */
#include "solver/RangeSolver.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "solver/ClassicDeals.h"
#include "solver/Solver.h"

namespace freecell::solver {

// The standard library may answer 0 when the core count is unknown, so one worker is the floor.
int RangeSolver::DefaultWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

RangeSolver::RangeSolver(SolveLimits limits, int workers, HeuristicWeights weights)
    : limits_(limits), workers_(workers > 0 ? workers : DefaultWorkers()), weights_(weights) {}

RangeProgress RangeSolver::Run(std::uint32_t first, std::uint32_t last,
                               const std::function<void(std::uint32_t, const SolveResult&)>& onResult,
                               const std::function<void(const RangeProgress&)>& onProgress,
                               const std::atomic<bool>* cancel, std::uint32_t step) {
  if (last < first) return {};
  if (step == 0) step = 1;
  // Counts both ends: deals 1 to 10 with step 4 give 9 / 4 + 1 = 3 boards, which are deals 1, 5
  // and 9.
  return RunBoards(
      (last - first) / step + 1, [first, step](std::uint32_t index) { return ClassicDeals::Deck(first + index * step); },
      [&](std::uint32_t index, const SolveResult& result) {
        if (onResult) onResult(first + index * step, result);
      },
      onProgress, cancel);
}

RangeProgress RangeSolver::RunBoards(std::uint32_t count, const std::function<DeckData(std::uint32_t)>& board,
                                     const std::function<void(std::uint32_t, const SolveResult&)>& onResult,
                                     const std::function<void(const RangeProgress&)>& onProgress,
                                     const std::atomic<bool>* cancel) {
  const auto began = std::chrono::steady_clock::now();
  RangeProgress progress;
  progress.total = count;
  if (count == 0) return progress;

  std::mutex mutex;
  std::condition_variable ready;
  std::map<std::uint32_t, SolveResult> results;  // by index in the range: solved, not yet reported
  // Wider than the 32-bit total because each worker draws one index past the end before it stops;
  // a 32-bit counter near its limit could wrap and hand out board 0 again.
  std::atomic<std::uint64_t> next{0};  // index of the next deal to hand out
  std::atomic<bool> stop{false};
  std::atomic<int> running{0};

  auto work = [&] {
    Solver solver(limits_, weights_);
    for (;;) {
      if (stop.load() || (cancel != nullptr && cancel->load())) break;
      const std::uint64_t index = next.fetch_add(1);
      if (index >= progress.total) break;
      SolveResult result = solver.Solve(board(static_cast<std::uint32_t>(index)), cancel);
      {
        std::lock_guard lock(mutex);
        results.emplace(static_cast<std::uint32_t>(index), std::move(result));
      }
      ready.notify_one();
    }
    {
      // A worker stores its last result before it counts itself out, so once `running` is 0 the
      // map holds everything that will ever come.
      std::lock_guard lock(mutex);
      --running;
    }
    ready.notify_one();
  };
  const int workers = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(workers_), progress.total));
  // Set before the first thread starts: a count still at 0 would look to the caller as if all
  // workers had ended.
  running = workers;
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(workers));
  for (int i = 0; i < workers; ++i) threads.emplace_back(work);

  auto lastReport = began;
  auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
  std::uint32_t frontier = 0;  // index of the next deal to report
  for (;;) {
    SolveResult result;
    bool have = false;
    bool finished = false;
    {
      std::unique_lock lock(mutex);
      // The timeout lets the loop go round and report progress even while the frontier's board
      // takes long.
      ready.wait_for(lock, std::chrono::milliseconds(200),
                     [&] { return results.count(frontier) > 0 || running == 0; });
      // Looked up before `running` is tested, so results left by workers that have ended are still
      // reported. Indexes are handed out without gaps, so the first one missing then marks the
      // end.
      if (auto it = results.find(frontier); it != results.end()) {
        result = std::move(it->second);
        results.erase(it);
        have = true;
      } else if (running == 0) {
        finished = true;
      }
    }
    // From here the lock is released, so a slow callback does not hold up the workers.
    if (have) {
      ++progress.done;
      if (result.verdict == SolveVerdict::Solved) ++progress.solved;
      if (result.verdict == SolveVerdict::ProvenUnsolvable) ++progress.unsolvable;
      if (result.verdict == SolveVerdict::GaveUp) ++progress.gaveUp;
      if (onResult) onResult(frontier, result);
      if (++frontier == progress.total) break;
    } else if (finished) {
      break;  // cancelled: the deals past the frontier were never solved
    }
    if (onProgress && std::chrono::steady_clock::now() - lastReport >= std::chrono::seconds(1)) {
      lastReport = std::chrono::steady_clock::now();
      progress.seconds = seconds();
      onProgress(progress);
    }
  }
  stop = true;
  for (auto& thread : threads) thread.join();
  progress.seconds = seconds();
  if (onProgress) onProgress(progress);
  return progress;
}

}  // namespace freecell::solver
