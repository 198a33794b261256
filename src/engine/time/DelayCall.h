#pragma once
// Delayed calls: DelayAction(seconds, fn) waits one frame, then `seconds` of
// game time, then calls fn, in the loop's delayed-call phase. A zero delay
// runs on the next frame, never at once. Calls due on the same frame run in
// the order they were made; they cannot be cancelled.
//
// Post(fn) is the thread-safe sibling: any thread may hand the main thread a
// call, which runs in the next delayed-call phase (never inside Post).

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace freecell::engine {

class Clock;

class DelayCall {
 public:
  explicit DelayCall(const Clock& clock);
  ~DelayCall();
  DelayCall(const DelayCall&) = delete;
  DelayCall& operator=(const DelayCall&) = delete;

  void DelayAction(float seconds, std::function<void()> action);
  void Post(std::function<void()> action);
  std::size_t PendingCount() const { return pending_.size(); }

  // Game seconds until the next call is due (0: on the next frame), or
  // nothing when no call waits; posted calls are due at once.
  std::optional<double> SecondsUntilDue() const;
  bool HasPosted() const;
  // Called by Post (on the posting thread) so that a sleeping loop wakes.
  void SetPostWake(std::function<void()> wake) { postWake_ = std::move(wake); }

  // Runs what is due (the loop's delayed-call phase).
  void Tick();

 private:
  struct Pending {
    std::uint64_t bornFrame;
    float seconds;
    bool waiting;          // the one-frame wait is over, the delay runs
    double delayStartedAt;
    std::function<void()> action;
  };

  const Clock& clock_;
  std::vector<Pending> pending_;
  mutable std::mutex postedMutex_;
  std::function<void()> postWake_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace freecell::engine
