/*
 * Hands the newest position to a solver and keeps its answer until it is taken. Request, Take and
 * the worker share one pending slot and one answer slot under the mutex, while the solve itself
 * runs unlocked so callers are not held up. Without threads, Take and WaitIdle do the solving
 * themselves.
 */
#include "solver/BackgroundSolver.h"

#include "base/Threads.h"
#include "solver/Solver.h"

namespace freecell::solver {

BackgroundSolver::BackgroundSolver(SolveLimits limits) : limits_(limits) {
  if (kThreadsAvailable) thread_ = std::thread([this] { Work(); });
}

BackgroundSolver::~BackgroundSolver() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundSolver::Request(const DeckData& position, std::uint64_t tag) {
  {
    std::lock_guard lock(mutex_);
    pending_ = position;
    pendingTag_ = tag;
    answer_.reset();
    cancel_ = true;  // the solve in progress, if any, is for an older position
  }
  wake_.notify_all();
}

std::optional<BackgroundSolver::Answer> BackgroundSolver::Take() {
  if (!kThreadsAvailable) SolvePendingHere();
  std::lock_guard lock(mutex_);
  std::optional<Answer> answer = std::move(answer_);
  // A moved-from optional still holds a value, so without this reset the next Take would return an
  // emptied answer.
  answer_.reset();
  return answer;
}

void BackgroundSolver::WaitIdle() {
  if (!kThreadsAvailable) SolvePendingHere();
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return !pending_ && !busy_; });
}

void BackgroundSolver::SolvePendingHere() {
  if (!pending_) return;
  Solver solver(limits_);
  const DeckData position = std::move(*pending_);
  pending_.reset();
  cancel_ = false;
  answer_ = Answer{pendingTag_, solver.Solve(position, &cancel_)};
}

void BackgroundSolver::Work() {
  Solver solver(limits_);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
    if (quit_) return;
    const DeckData position = std::move(*pending_);
    const std::uint64_t tag = pendingTag_;
    pending_.reset();
    // Cleared under the same lock that took the position: a Request arriving later sets the flag
    // again, and its cancel is not lost.
    cancel_ = false;
    busy_ = true;
    lock.unlock();
    SolveResult result = solver.Solve(position, &cancel_);
    lock.lock();
    busy_ = false;
    // A newer request came in while this one ran: its answer is the one wanted.
    if (!pending_ && !quit_) answer_ = Answer{tag, std::move(result)};
    // Wakes WaitIdle, which shares this condition variable with the worker.
    wake_.notify_all();
  }
}

}  // namespace freecell::solver
