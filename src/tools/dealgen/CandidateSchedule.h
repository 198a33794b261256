#pragma once
// Which shuffles are still worth judging. Accepted deals are numbered in candidate order, so only
// the first `needed` accepted candidates become deals: once `needed` acceptances are known, no
// candidate after the last of them can become one, whatever the candidates still being judged
// below it turn out to be. That bound only ever falls. Workers take candidates in increasing
// order and stop at it; a judgment already under way above it is cancelled through its worker's
// flag (which DealSolver::Cancel reads), so a long judgment does not hold up the end of a run.
//
// Every candidate below the final bound is judged in full, so the deals do not depend on the
// number of workers or on when a cancellation lands.

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <vector>

namespace freecell::tools {

class CandidateSchedule {
 public:
  static constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

  CandidateSchedule(int needed, int workers);

  // The next candidate for `worker` (0 .. workers - 1), with its flag cleared; nothing once no
  // candidate left can be accepted, or after StopAll.
  std::optional<std::uint64_t> Take(int worker);
  // Set while the judgment `worker` is making no longer matters: its result is to be dropped.
  const std::atomic<bool>& CancelFlag(int worker) const;
  // A judged candidate was accepted: may lower the bound, cancelling judgments above it.
  void NoteAccepted(std::uint64_t candidate);
  // Ends the run: nothing more is handed out and every judgment under way is cancelled.
  void StopAll();
  // One past the last candidate that can still become a deal (kUnbounded while not known).
  std::uint64_t Bound() const { return bound_.load(); }

 private:
  struct Slot {
    std::atomic<std::uint64_t> current{kUnbounded};
    std::atomic<bool> cancel{false};
  };
  void LowerBound(std::uint64_t bound);  // with mutex_ held

  const std::size_t needed_;
  const int workers_;
  std::unique_ptr<Slot[]> slots_;
  std::atomic<std::uint64_t> next_{0};
  std::atomic<std::uint64_t> bound_;
  std::mutex mutex_;
  std::priority_queue<std::uint64_t> lowestAccepted_;  // the `needed` lowest, largest on top
};

}  // namespace freecell::tools
