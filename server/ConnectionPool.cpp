/*
 * Take() counts a lease in out_ under the mutex, then reuses the connection returned last or makes
 * a new one. The Lease destructor hands it back through GiveBack(), which lowers the count and
 * wakes one waiter. Leases hold a plain pointer to the pool, so the pool must outlive them.
 */
#include "ConnectionPool.h"

namespace freecell::server {

ConnectionPool::ConnectionPool(Factory factory, std::size_t size)
    : factory_(std::move(factory)), size_(size == 0 ? 1 : size) {}

ConnectionPool::Lease::~Lease() {
  if (connection_) pool_->GiveBack(std::move(connection_));
}

ConnectionPool::Lease ConnectionPool::Take() {
  std::unique_ptr<SqlConnection> connection;
  {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || out_ < size_; });
    ++out_;
    if (!idle_.empty()) {
      connection = std::move(idle_.back());
      idle_.pop_back();
    }
  }
  try {
    // Done with the mutex released, so a slow check or connect does not hold up other threads.
    if (connection && !connection->Usable()) connection.reset();
    if (!connection) connection = factory_();
  } catch (...) {
    // The slot was counted before connecting; without this each failure would shrink the pool for
    // good.
    std::lock_guard lock(mutex_);
    --out_;
    returned_.notify_one();
    throw;
  }
  return Lease(*this, std::move(connection));
}

void ConnectionPool::GiveBack(std::unique_ptr<SqlConnection> connection) {
  std::lock_guard lock(mutex_);
  --out_;
  idle_.push_back(std::move(connection));
  returned_.notify_one();
}

const char* ConnectionPool::EngineName() { return Take()->EngineName(); }

}  // namespace freecell::server
