#pragma once
// Connections shared by the request threads: each request leases one and
// gives it back when done. Connections are made when first needed, up to
// the pool's size; a lease waits while all are out.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "SqlConnection.h"

namespace freecell::server {

class ConnectionPool {
 public:
  using Factory = std::function<std::unique_ptr<SqlConnection>()>;

  ConnectionPool(Factory factory, std::size_t size);

  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
        : pool_(&pool), connection_(std::move(connection)) {}
    ~Lease();
    Lease(Lease&& other) noexcept = default;
    Lease& operator=(Lease&&) = delete;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    SqlConnection& operator*() { return *connection_; }
    SqlConnection* operator->() { return connection_.get(); }

   private:
    ConnectionPool* pool_;
    std::unique_ptr<SqlConnection> connection_;
  };

  // Throws SqlError when no connection can be made.
  Lease Take();
  const char* EngineName();

 private:
  void GiveBack(std::unique_ptr<SqlConnection> connection);

  Factory factory_;
  std::size_t size_;
  std::size_t out_ = 0;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<SqlConnection>> idle_;
};

}  // namespace freecell::server
