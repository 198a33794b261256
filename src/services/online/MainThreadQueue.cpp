/*
 * Passes calls between threads through one deque that Post, Drain and WaitForPost touch only under
 * the mutex.
 */
#include "services/online/MainThreadQueue.h"

namespace freecell::services {

void MainThreadQueue::Post(std::function<void()> call) {
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  posted_.notify_all();
}

int MainThreadQueue::Drain() {
  std::deque<std::function<void()>> calls;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets the calls run unlocked, so one may Post again without deadlock; that call
    // waits for the next Drain.
    calls.swap(calls_);
  }
  for (auto& call : calls) call();
  return static_cast<int>(calls.size());
}

void MainThreadQueue::WaitForPost(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  posted_.wait_for(lock, wait, [this] { return !calls_.empty(); });
}

}  // namespace freecell::services
