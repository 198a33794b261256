#pragma once
// The main thread of a test: calls the network hands over wait here until
// the test's frame runs them, as the game's delayed-call phase would.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace freecell::services::testing {

class MainQueue {
 public:
  // Any thread.
  void Post(std::function<void()> call) {
    {
      std::lock_guard lock(mutex_);
      calls_.push_back(std::move(call));
    }
    posted_.notify_all();
  }

  // Runs what was posted so far; the number run.
  int Drain() {
    std::deque<std::function<void()>> calls;
    {
      std::lock_guard lock(mutex_);
      calls.swap(calls_);
    }
    for (auto& call : calls) call();
    return static_cast<int>(calls.size());
  }

  // Sleeps until something is posted or `wait` has passed.
  void WaitForPost(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    posted_.wait_for(lock, wait, [this] { return !calls_.empty(); });
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> calls_;
};

}  // namespace freecell::services::testing
