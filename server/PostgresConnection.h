#pragma once
// PostgreSQL over libpq. Values travel as text parameters beside the
// statement; each statement is prepared once per connection. A connection
// the server lost (a database restart) is made again when next used.

#include <map>
#include <string>

#include "SqlConnection.h"

struct pg_conn;
struct pg_result;

namespace freecell::server {

class PostgresConnection final : public SqlConnection {
 public:
  // `conninfo`: a libpq connection string or URL. It may hold a password, so
  // it is never logged.
  explicit PostgresConnection(const std::string& conninfo);
  ~PostgresConnection() override;
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;

  std::vector<SqlRow> Query(std::string_view sql, const SqlParams& params) override;
  std::int64_t Execute(std::string_view sql, const SqlParams& params) override;
  void ExecuteScript(std::string_view sql) override;
  void BeginWrite() override;
  void Commit() override;
  void Rollback() override;
  void LockForMigration() override;
  bool Usable() override;
  const char* EngineName() const override { return "postgresql"; }

 private:
  pg_result* Run(std::string_view sql, const SqlParams& params);
  [[noreturn]] void Fail(const std::string& what, pg_result* result);

  pg_conn* conn_ = nullptr;
  std::map<std::string, std::string, std::less<>> prepared_;  // statement text -> name
};

}  // namespace freecell::server
