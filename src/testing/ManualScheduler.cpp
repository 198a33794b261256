/*
 * Keeps delayed calls in a map ordered by due time and runs them only from RunUntilIdle or
 * Advance. Both take the earliest call out, move the clock to its due time and then run it, so an
 * action sees its own time in Now().
 */
#include "testing/ManualScheduler.h"

#include <algorithm>

#include "base/Log.h"

namespace freecell {

void ManualScheduler::Schedule(double due, std::function<void()> action) {
  // The counter breaks ties: two actions due at the same time run in the order they were
  // scheduled.
  if (action) pending_.emplace(std::make_pair(due, order_++), std::move(action));
}

void ManualScheduler::DelayAction(float seconds, std::function<void()> action) {
  // One frame later than After: from time 0, a delay of 0.5 falls due at about 0.517, where After
  // gives 0.5.
  Schedule(now_ + kFrameSeconds + std::max(0.0f, seconds), std::move(action));
}

void ManualScheduler::NextFrame(std::function<void()> action) { Schedule(now_ + kFrameSeconds, std::move(action)); }

void ManualScheduler::After(float seconds, std::function<void()> action) {
  Schedule(now_ + std::max(0.0f, seconds), std::move(action));
}

void ManualScheduler::MoveClockTo(double time) {
  // The clock never goes back, even when an action pumps the scheduler itself and returns with the
  // time already past the caller's target.
  if (time <= now_) return;
  const double step = time - now_;
  now_ = time;
  if (OnTimeAdvanced) OnTimeAdvanced(step);
}

int ManualScheduler::RunUntilIdle(int maxActions) {
  int ran = 0;
  while (!pending_.empty()) {
    // The actions not yet run stay pending, so HasPending() is still true after this stop.
    if (ran >= maxActions) {
      Log::Error("Scheduler stopped after " + std::to_string(ran) + " actions; a sequence keeps rescheduling itself");
      break;
    }
    auto first = pending_.begin();
    const double due = first->first.first;
    // Taken out of the map before it runs, because the action may schedule more or pump the
    // scheduler again.
    std::function<void()> action = std::move(first->second);
    pending_.erase(first);
    MoveClockTo(due);
    action();
    ++ran;
  }
  return ran;
}

void ManualScheduler::Advance(double seconds) {
  const double end = now_ + std::max(0.0, seconds);
  // The bound is inclusive, so advancing by kFrameSeconds runs what NextFrame has just scheduled.
  // Actions added on the way run too if they fall due by then.
  while (!pending_.empty() && pending_.begin()->first.first <= end) {
    auto first = pending_.begin();
    const double due = first->first.first;
    std::function<void()> action = std::move(first->second);
    pending_.erase(first);
    MoveClockTo(due);
    action();
  }
  MoveClockTo(end);
}

}  // namespace freecell
