/*
 * Callers put tasks in and worker threads take them out in order, all under one mutex and one
 * condition that signals both room and work.
 */
#include "BoundedTaskQueue.h"

namespace freecell::server {

BoundedTaskQueue::BoundedTaskQueue(std::size_t threads, std::size_t maxQueued)
    : maxQueued_(maxQueued == 0 ? 1 : maxQueued) {
  for (std::size_t i = 0; i < (threads == 0 ? 1 : threads); ++i) threads_.emplace_back([this] { Work(); });
}

BoundedTaskQueue::~BoundedTaskQueue() { shutdown(); }

void BoundedTaskQueue::enqueue(std::function<void()> task) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return tasks_.size() < maxQueued_ || stopping_; });
  // Even while stopping the task runs: it owns the accepted socket and closes it.
  tasks_.push_back(std::move(task));
  // Enqueuers and workers wait on the same condition, so waking just one could rouse another
  // enqueuer and leave the task lying.
  changed_.notify_all();
}

void BoundedTaskQueue::shutdown() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ && threads_.empty()) return;
    stopping_ = true;
  }
  changed_.notify_all();
  for (auto& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
  threads_.clear();
}

void BoundedTaskQueue::Work() {
  while (true) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !tasks_.empty() || stopping_; });
      // Stopping alone does not end a worker: it leaves only once the queue is empty.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    changed_.notify_all();
    task();
  }
}

}  // namespace freecell::server
