/*
 * Runs SQL on one libpq session and turns its results into rows, counts or SqlError. Query and
 * Execute both go through Run, which prepares a statement on first sight and then reuses it by
 * name, while scripts and transaction commands go straight to PQexec. The names in prepared_
 * belong to the current session, so Usable drops them when it reconnects. Each PGresult has one
 * owner at a time, and Fail frees the one it is given.
 */
#include "PostgresConnection.h"

#include <libpq-fe.h>

#include <memory>

namespace freecell::server {
namespace {

// Any number: the servers of one database agree on it.
constexpr std::int64_t kMigrationLockKey = 0x46524545434c4c;

struct ResultFree {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

// libpq messages can run over several lines and end in a newline; cutting at the first keeps an
// error to one line. Null gives an empty string.
std::string FirstLine(const char* message) {
  std::string text = message ? message : "";
  const auto end = text.find('\n');
  return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& conninfo) {
  conn_ = PQconnectdb(conninfo.c_str());
  if (conn_ == nullptr || PQstatus(conn_) != CONNECTION_OK) {
    const std::string why = conn_ ? FirstLine(PQerrorMessage(conn_)) : "out of memory";
    // The destructor does not run when a constructor throws, so the failed handle is freed here,
    // after its message has been copied. PQfinish accepts null.
    PQfinish(conn_);
    conn_ = nullptr;
    throw SqlError("cannot connect to PostgreSQL: " + why);
  }
  // Notices (such as "relation already exists, skipping") are not errors.
  PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
}

PostgresConnection::~PostgresConnection() { PQfinish(conn_); }

// Takes ownership of `result`, which may be null. The text is copied before PQclear because
// `primary` points into the result.
void PostgresConnection::Fail(const std::string& what, PGresult* result) {
  // The primary message only: the detail line can quote the values of a row.
  const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const std::string why = primary ? primary : FirstLine(PQerrorMessage(conn_));
  PQclear(result);
  throw SqlError(what + ": " + why);
}

// Returns a result the caller must free; on failure it has been freed already and SqlError is
// thrown.
PGresult* PostgresConnection::Run(std::string_view sql, const SqlParams& params) {
  auto it = prepared_.find(sql);
  if (it == prepared_.end()) {
    // The map only grows within a session, so its size gives an unused name: s0, then s1.
    const std::string name = "s" + std::to_string(prepared_.size());
    const std::string text(sql);
    // No parameter types are given, so the server infers them from the statement; that is how
    // integers can travel as text.
    Result prepared(PQprepare(conn_, name.c_str(), text.c_str(), 0, nullptr));
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) Fail("cannot prepare a statement", prepared.release());
    it = prepared_.emplace(text, name).first;
  }
  std::vector<std::string> texts;
  texts.reserve(params.size());
  for (const auto& value : params) {
    texts.push_back(std::holds_alternative<std::int64_t>(value) ? std::to_string(std::get<std::int64_t>(value))
                                                                : std::get<std::string>(value));
  }
  std::vector<const char*> values;
  values.reserve(texts.size());
  // These pointers borrow from `texts`, which must stay unchanged until the call below returns.
  for (const auto& text : texts) values.push_back(text.c_str());
  PGresult* result = PQexecPrepared(conn_, it->second.c_str(), static_cast<int>(values.size()), values.data(),
                                    nullptr, nullptr, 0);
  const auto status = PQresultStatus(result);
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) Fail("a statement failed", result);
  return result;
}

std::vector<SqlRow> PostgresConnection::Query(std::string_view sql, const SqlParams& params) {
  Result result(Run(sql, params));
  std::vector<SqlRow> rows;
  const int count = PQntuples(result.get());
  const int columns = PQnfields(result.get());
  rows.reserve(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) {
    SqlRow row;
    for (int c = 0; c < columns; ++c) {
      if (PQgetisnull(result.get(), r, c)) {
        row.emplace_back(std::nullopt);
      } else {
        row.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                     static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::int64_t PostgresConnection::Execute(std::string_view sql, const SqlParams& params) {
  Result result(Run(sql, params));
  const char* changed = PQcmdTuples(result.get());
  // PQcmdTuples gives an empty string for commands without a row count, which stoll would reject.
  return changed && *changed ? std::stoll(changed) : 0;
}

void PostgresConnection::ExecuteScript(std::string_view sql) {
  const std::string text(sql);
  // PQexec accepts several statements in one string, which a prepared statement does not.
  PGresult* result = PQexec(conn_, text.c_str());
  const auto status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail("a script failed", result);
  PQclear(result);
}

void PostgresConnection::BeginWrite() { ExecuteScript("BEGIN"); }
void PostgresConnection::Commit() { ExecuteScript("COMMIT"); }
void PostgresConnection::Rollback() {
  // Outside a transaction there is nothing to undo. A transaction that has failed is not idle
  // either, and needs the ROLLBACK before the session can go on.
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE) ExecuteScript("ROLLBACK");
}

void PostgresConnection::LockForMigration() {
  // The lock belongs to the transaction, so commit or rollback releases it; outside one it would
  // be gone as soon as this statement ended.
  Execute("SELECT pg_advisory_xact_lock($1)", {kMigrationLockKey});
}

bool PostgresConnection::Usable() {
  // This reads the state libpq last saw and sends nothing, so a lost server shows only after a
  // call has failed.
  if (PQstatus(conn_) == CONNECTION_OK) return true;
  PQreset(conn_);
  prepared_.clear();  // a new session knows none of them
  return PQstatus(conn_) == CONNECTION_OK;
}

}  // namespace freecell::server
