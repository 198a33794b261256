/*
 * Runs SQL on one SQLite handle, keeping each prepared statement for reuse under its original
 * text. Query and Execute get a bound statement from Prepared, step it to the end and reset it on
 * the way out, even when they throw. Write transactions first take a mutex that connections can
 * share, then SQLite's own write lock. BeginWrite takes the mutex, and Commit or Rollback must
 * follow to release it.
 */
#include "SqliteConnection.h"

#include <sqlite3.h>

namespace freecell::server {
namespace {

// How long SQLite keeps retrying a lock held by another connection before the call fails as busy.
constexpr int kBusyTimeoutMs = 5000;

// Resets the statement whatever happens, so it can be used again.
struct StatementReset {
  sqlite3_stmt* statement;
  ~StatementReset() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

}  // namespace

// Without a shared `writeTurn` the connection gets a mutex of its own, which orders nothing
// between connections.
SqliteConnection::SqliteConnection(const std::filesystem::path& file, std::shared_ptr<std::mutex> writeTurn)
    : writeTurn_(writeTurn ? std::move(writeTurn) : std::make_shared<std::mutex>()),
      writing_(*writeTurn_, std::defer_lock) {
  // NOMUTEX turns off SQLite's locking of the handle, so only one thread at a time may use this
  // connection.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // A failed open usually still yields a handle, which has to be closed; its message is copied
    // first.
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqlError("cannot open the SQLite database " + file.string() + ": " + why);
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // WAL lets readers go on while one writer commits; NORMAL syncs at each
  // checkpoint, which in WAL mode never corrupts the file on a crash.
  ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

SqliteConnection::~SqliteConnection() {
  // Statements go first: sqlite3_close refuses to close a handle that still has any.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

// Turns "VALUES ($1, $2)" into "VALUES (?1, ?2)", keeping the numbers, so order and repeats still
// bind correctly. Every dollar sign changes, even inside a quoted literal, so statements must use
// it only for placeholders.
std::string SqliteConnection::Renumbered(std::string_view sql) {
  std::string text(sql);
  for (char& c : text) {
    if (c == '$') c = '?';
  }
  return text;
}

void SqliteConnection::Fail(const std::string& what) const {
  throw SqlError(what + ": " + sqlite3_errmsg(db_));
}

// The returned statement stays owned by the cache; callers reset it but must not finalize it.
sqlite3_stmt* SqliteConnection::Prepared(std::string_view sql, const SqlParams& params) {
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    sqlite3_stmt* statement = nullptr;
    const std::string text = Renumbered(sql);
    if (sqlite3_prepare_v2(db_, text.c_str(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK) {
      Fail("cannot prepare a statement");
    }
    it = statements_.emplace(std::string(sql), statement).first;
  }
  sqlite3_stmt* statement = it->second;
  // SQLite would read an unbound parameter as NULL without complaint, so a mismatch is refused
  // here. The count is the highest number used: $1 appearing twice still counts as one.
  if (sqlite3_bind_parameter_count(statement) != static_cast<int>(params.size())) {
    throw SqlError("a statement was given the wrong number of parameters");
  }
  for (std::size_t i = 0; i < params.size(); ++i) {
    // SQLite numbers parameters from 1.
    const int index = static_cast<int>(i) + 1;
    const int rc = std::holds_alternative<std::int64_t>(params[i])
                       ? sqlite3_bind_int64(statement, index, std::get<std::int64_t>(params[i]))
                       : sqlite3_bind_text(statement, index, std::get<std::string>(params[i]).data(),
                                           static_cast<int>(std::get<std::string>(params[i]).size()),
                                           SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) Fail("cannot bind a parameter");
  }
  return statement;
}

std::vector<SqlRow> SqliteConnection::Query(std::string_view sql, const SqlParams& params) {
  sqlite3_stmt* statement = Prepared(sql, params);
  // Set up before the first step, so a throw below still resets the statement. Left unreset, it
  // could hold its read lock open.
  StatementReset reset{statement};
  std::vector<SqlRow> rows;
  while (true) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) Fail("a query failed");
    SqlRow row;
    const int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c) {
      if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
        row.emplace_back(std::nullopt);
      } else {
        // The text is fetched before its length, since fetching may convert a number to text and
        // the length must be that of the result.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
        row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::int64_t SqliteConnection::Execute(std::string_view sql, const SqlParams& params) {
  sqlite3_stmt* statement = Prepared(sql, params);
  StatementReset reset{statement};
  // Rows are stepped over and dropped, because the statement has finished only at SQLITE_DONE.
  int rc = sqlite3_step(statement);
  while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) Fail("a statement failed");
  // SQLite counts for the latest INSERT, UPDATE or DELETE, so the number means nothing after other
  // statements.
  return sqlite3_changes64(db_);
}

void SqliteConnection::ExecuteScript(std::string_view sql) {
  const std::string text(sql);
  char* error = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // Copied because the buffer is SQLite's and is freed on the next line.
    const std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    throw SqlError("a script failed: " + why);
  }
}

void SqliteConnection::BeginWrite() {
  // Writers sharing the mutex queue here without a time limit, instead of using up the busy
  // timeout. If BEGIN then fails, the mutex is given back, since no Commit or Rollback will
  // follow.
  writing_.lock();
  try {
    ExecuteScript("BEGIN IMMEDIATE");
  } catch (...) {
    writing_.unlock();
    throw;
  }
}

void SqliteConnection::Commit() {
  // If this throws, the mutex stays held; SqlTransaction then calls Rollback, which releases it.
  ExecuteScript("COMMIT");
  if (writing_.owns_lock()) writing_.unlock();
}

void SqliteConnection::Rollback() {
  // After some errors SQLite has already rolled back; that is fine.
  try {
    // Autocommit is on when no transaction is open, and ROLLBACK would then be an error. The mutex
    // is released on both paths, or later writers would wait forever.
    if (!sqlite3_get_autocommit(db_)) ExecuteScript("ROLLBACK");
  } catch (...) {
    if (writing_.owns_lock()) writing_.unlock();
    throw;
  }
  if (writing_.owns_lock()) writing_.unlock();
}

}  // namespace freecell::server
