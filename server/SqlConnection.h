#pragma once
// One connection to the storage, whatever the engine. Statements are written
// once with $1, $2… placeholders and every value is bound, never spliced into
// the text; the SQLite side renumbers the placeholders for itself.
//
// Every failure throws SqlError; its message names the engine's complaint
// but never a bound value.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace freecell::server {

using SqlValue = std::variant<std::int64_t, std::string>;
using SqlParams = std::vector<SqlValue>;
// A row: each column as text (numbers too), nothing for NULL.
using SqlRow = std::vector<std::optional<std::string>>;

class SqlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;

  virtual std::vector<SqlRow> Query(std::string_view sql, const SqlParams& params = {}) = 0;
  // The number of rows the statement changed.
  virtual std::int64_t Execute(std::string_view sql, const SqlParams& params = {}) = 0;
  // Statements without parameters, separated by ";" (the migrations).
  virtual void ExecuteScript(std::string_view sql) = 0;

  // Starts a transaction that will write: SQLite takes its write lock at
  // once, so two writers never deadlock upgrading their locks.
  virtual void BeginWrite() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  // Inside a transaction: waits until no other server is migrating.
  virtual void LockForMigration() = 0;

  // False when the connection is broken and could not be made again.
  virtual bool Usable() = 0;
  virtual const char* EngineName() const = 0;
};

}  // namespace freecell::server
