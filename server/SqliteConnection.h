#pragma once
// SQLite: one database file in WAL mode, so readers never wait for the one
// writer. The connections of one server take turns at writing on a mutex
// (SQLite's own busy wait sleeps in growing steps, up to 100 ms at a time);
// another process writing is waited for up to five seconds. Statements are
// prepared once per connection and kept.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "SqlConnection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace freecell::server {

class SqliteConnection final : public SqlConnection {
 public:
  // `writeTurn` is shared by every connection to `file` in this process.
  explicit SqliteConnection(const std::filesystem::path& file, std::shared_ptr<std::mutex> writeTurn = nullptr);
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  std::vector<SqlRow> Query(std::string_view sql, const SqlParams& params) override;
  std::int64_t Execute(std::string_view sql, const SqlParams& params) override;
  void ExecuteScript(std::string_view sql) override;
  void BeginWrite() override;
  void Commit() override;
  void Rollback() override;
  void LockForMigration() override {}
  bool Usable() override { return db_ != nullptr; }
  const char* EngineName() const override { return "sqlite"; }

  // "$1" becomes "?1": SQLite numbers its parameters that way.
  static std::string Renumbered(std::string_view sql);

 private:
  sqlite3_stmt* Prepared(std::string_view sql, const SqlParams& params);
  [[noreturn]] void Fail(const std::string& what) const;

  sqlite3* db_ = nullptr;
  std::shared_ptr<std::mutex> writeTurn_;
  std::unique_lock<std::mutex> writing_;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace freecell::server
