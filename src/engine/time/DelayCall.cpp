/*
 * Keeps two queues that Tick drains: posted calls first, then delayed ones whose game time has run
 * out. Only the posted queue is behind the mutex, so DelayAction belongs on the thread that runs
 * Tick. What an action adds to either queue waits for a later Tick.
 */
#include "engine/time/DelayCall.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace freecell::engine {
namespace {

constexpr double kTimeEpsilon = 1e-6;

}  // namespace

DelayCall::DelayCall(const Clock& clock) : clock_(clock) {}

DelayCall::~DelayCall() = default;

void DelayCall::DelayAction(float seconds, std::function<void()> action) {
  pending_.push_back({clock_.Frame(), seconds > 0 ? seconds : 0.0f, false, 0.0, std::move(action)});
}

void DelayCall::Post(std::function<void()> action) {
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(action));
  }
  if (postWake_) postWake_();
}

bool DelayCall::HasPosted() const {
  std::lock_guard lock(postedMutex_);
  return !posted_.empty();
}

std::optional<double> DelayCall::SecondsUntilDue() const {
  if (HasPosted()) return 0.0;
  std::optional<double> soonest;
  const double now = clock_.Time();
  for (const Pending& p : pending_) {
    // The one-frame wait first: the delay starts on the next frame.
    const double left = p.waiting ? std::max(0.0, p.delayStartedAt + p.seconds - now) : 0.0;
    if (!soonest || left < *soonest) soonest = left;
  }
  return soonest;
}

void DelayCall::Tick() {
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(postedMutex_);
    // Swapping the queue out lets the actions run without the lock; one that calls Post would
    // otherwise deadlock.
    posted.swap(posted_);
  }
  for (auto& action : posted) {
    if (action) action();
  }

  const std::uint64_t frame = clock_.Frame();
  const double now = clock_.Time();
  // Calls made while running these wait for a later frame: index over the
  // entries that existed when the phase began.
  const std::size_t count = pending_.size();
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < count; ++i) {
    Pending& p = pending_[i];
    // A 0.5 s call made in frame 5 is skipped there, starts its delay in frame 6 at, say, time
    // 2.0, and is due at 2.5.
    if (p.bornFrame >= frame) continue;
    if (!p.waiting) {
      p.waiting = true;
      p.delayStartedAt = now;
    }
    if (now - p.delayStartedAt + kTimeEpsilon >= p.seconds) due.push_back(i);
  }
  if (due.empty()) return;
  // The actions leave pending_ before they run, because a DelayAction inside one may reallocate
  // the vector.
  std::vector<std::function<void()>> actions;
  actions.reserve(due.size());
  for (std::size_t i : due) actions.push_back(std::move(pending_[i].action));
  // Erasing from the back keeps the smaller indexes valid.
  for (auto it = due.rbegin(); it != due.rend(); ++it) {
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(*it));
  }
  for (auto& action : actions) {
    if (action) action();
  }
}

}  // namespace freecell::engine
