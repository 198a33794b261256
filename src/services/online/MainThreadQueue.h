#pragma once
// The main thread's mailbox for programs without a frame loop (the CLI, the
// tests): network completions posted from the worker wait here until the
// program runs them. The game uses its loop's DelayCall::Post instead.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace freecell::services {

class MainThreadQueue {
 public:
  // Any thread.
  void Post(std::function<void()> call);
  // Main thread: runs what was posted so far; the number run.
  int Drain();
  // Sleeps until something is posted or `wait` has passed.
  void WaitForPost(std::chrono::milliseconds wait);

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> calls_;
};

}  // namespace freecell::services
