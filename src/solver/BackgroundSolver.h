#pragma once
// One solve at a time on a thread of its own, for a caller that must not wait (the board's frame
// loop): ask for a position, look for the answer later. Asking again cancels the solve of the
// position asked before, whose answer is never handed out. A build without threads (the
// browser) solves the newest request when its answer is first looked for.
//
//   BackgroundSolver solver({.maxStates = 200'000});
//   solver.Request(deck, moveCount);              // after each move
//   if (auto answer = solver.Take()) Show(*answer); // once a frame

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "core/DeckData.h"
#include "solver/SolveResult.h"

namespace freecell::solver {

class BackgroundSolver {
 public:
  struct Answer {
    std::uint64_t tag = 0;  // as given to Request
    SolveResult result;
  };

  explicit BackgroundSolver(SolveLimits limits);
  ~BackgroundSolver();  // cancels the solve in progress and waits for the thread
  BackgroundSolver(const BackgroundSolver&) = delete;
  BackgroundSolver& operator=(const BackgroundSolver&) = delete;

  // Solves a copy of `position` next.
  void Request(const DeckData& position, std::uint64_t tag);
  // The answer to the newest request, once; nothing while it is being worked out.
  std::optional<Answer> Take();
  // Waits until the newest request is answered or dropped (tests and tools, not a frame loop).
  void WaitIdle();

 private:
  void Work();
  void SolvePendingHere();  // no thread: the caller's turn

  const SolveLimits limits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<DeckData> pending_;  // asked for, not yet started
  std::uint64_t pendingTag_ = 0;
  std::optional<Answer> answer_;
  bool busy_ = false;                // a solve is running
  bool quit_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;               // last: starts once everything above exists
};

}  // namespace freecell::solver
