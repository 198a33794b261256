#include "tools/dealgen/CandidateSchedule.h"

#include <algorithm>

namespace freecell::tools {

CandidateSchedule::CandidateSchedule(int needed, int workers)
    : needed_(static_cast<std::size_t>(std::max(needed, 0))),
      workers_(std::max(workers, 0)),
      slots_(std::make_unique<Slot[]>(static_cast<std::size_t>(workers_))),
      bound_(needed_ == 0 ? 0 : kUnbounded) {}

std::optional<std::uint64_t> CandidateSchedule::Take(int worker) {
  Slot& slot = slots_[static_cast<std::size_t>(worker)];
  slot.cancel.store(false);
  const std::uint64_t candidate = next_.fetch_add(1);
  // Published before the bound is read, and the bound is lowered before the slots are read:
  // either this check sees the new bound or the lowering sees this candidate.
  slot.current.store(candidate);
  if (candidate >= bound_.load()) return std::nullopt;
  return candidate;
}

const std::atomic<bool>& CandidateSchedule::CancelFlag(int worker) const {
  return slots_[static_cast<std::size_t>(worker)].cancel;
}

void CandidateSchedule::NoteAccepted(std::uint64_t candidate) {
  std::lock_guard lock(mutex_);
  if (lowestAccepted_.size() < needed_) {
    lowestAccepted_.push(candidate);
  } else if (!lowestAccepted_.empty() && candidate < lowestAccepted_.top()) {
    lowestAccepted_.pop();
    lowestAccepted_.push(candidate);
  } else {
    return;
  }
  if (lowestAccepted_.size() == needed_) LowerBound(lowestAccepted_.top() + 1);
}

void CandidateSchedule::StopAll() {
  std::lock_guard lock(mutex_);
  LowerBound(0);
}

void CandidateSchedule::LowerBound(std::uint64_t bound) {
  if (bound >= bound_.load()) return;
  bound_.store(bound);
  for (int w = 0; w < workers_; ++w) {
    Slot& slot = slots_[static_cast<std::size_t>(w)];
    // A slot read just before its worker's next Take still holds the previous candidate, lower
    // than the next one: cancelling on it is never wrong. A slot that never held one is skipped:
    // its worker may be clearing the flag for a first candidate below the bound.
    const std::uint64_t current = slot.current.load();
    if (current != kUnbounded && current >= bound) slot.cancel.store(true);
  }
}

}  // namespace freecell::tools
