#pragma once
// A write transaction on one connection: begun when made, rolled back when
// it goes without Commit() (an exception, an early return).
//
//   SqlTransaction transaction(connection);
//   connection.Execute(...);
//   transaction.Commit();

#include "SqlConnection.h"
#include "base/Log.h"

namespace freecell::server {

class SqlTransaction {
 public:
  explicit SqlTransaction(SqlConnection& connection) : connection_(connection) { connection_.BeginWrite(); }
  ~SqlTransaction() {
    if (done_) return;
    try {
      connection_.Rollback();
    } catch (const SqlError& e) {
      Log::Error(std::string("A rollback failed: ") + e.what());
    }
  }
  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;

  void Commit() {
    connection_.Commit();
    done_ = true;
  }

 private:
  SqlConnection& connection_;
  bool done_ = false;
};

}  // namespace freecell::server
