#pragma once
// Delayed calls on a virtual clock. Nothing runs until the owner pumps it, so
// a headless game's flights land in a deterministic order, each at its time.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "core/ports/ServicePorts.h"

namespace freecell {

class ManualScheduler : public SchedulerPort {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  void DelayAction(float seconds, std::function<void()> action) override;
  void NextFrame(std::function<void()> action) override;
  void After(float seconds, std::function<void()> action) override;

  // Runs everything pending, in time order, including what those actions
  // schedule. Returns the number of actions run; stops (with an error logged)
  // after maxActions so a sequence that never ends cannot hang its caller.
  int RunUntilIdle(int maxActions = 100000);
  // Moves the clock forward, running what falls due on the way.
  void Advance(double seconds);

  double Now() const { return now_; }
  bool HasPending() const { return !pending_.empty(); }

  // Told how far the clock moved (the board clock follows it).
  std::function<void(double)> OnTimeAdvanced;

 private:
  void Schedule(double due, std::function<void()> action);
  void MoveClockTo(double time);

  std::multimap<std::pair<double, std::uint64_t>, std::function<void()>> pending_;
  std::uint64_t order_ = 0;
  double now_ = 0.0;
};

}  // namespace freecell
