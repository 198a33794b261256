/*
 * Runs the server's SQL on a connection taken from the pool for the length of each call. The
 * methods that write open a SqlTransaction after taking the connection, so leaving without Commit
 * rolls back before the connection is let go. Record writes instead hold connection and
 * transaction together in a WriteTransaction across several calls. Both Read methods go through
 * ReadRecord, so a record has the same JSON shape inside and outside a transaction.
 */
#include "Store.h"

#include <algorithm>

#include "SqlTransaction.h"
#include "base/Log.h"

namespace freecell::server {
namespace {

// NULL and "0" both give 0. Text that does not start with a number makes std::stoll throw its own
// exception, not SqlError.
std::int64_t ToInt(const std::optional<std::string>& text) { return text ? std::stoll(*text) : 0; }

// A score's name column travels under the JSON key "uid", and Put maps it back the same way, so
// change the two together. NULL text reads as an empty string; a missing row gives nullopt.
std::optional<Json> ReadRecord(SqlConnection& connection, RecordKind kind, const std::string& id) {
  if (kind == RecordKind::Profile) {
    const auto rows = connection.Query("SELECT data FROM profiles WHERE id = $1", {id});
    if (rows.empty()) return std::nullopt;
    return Json{{"data", rows[0][0].value_or("")}};
  }
  const auto rows = connection.Query("SELECT sc, name FROM scores WHERE id = $1", {id});
  if (rows.empty()) return std::nullopt;
  return Json{{"sc", ToInt(rows[0][0])}, {"uid", rows[0][1].value_or("")}};
}

}  // namespace

// ---- Accounts -----------------------------------------------------------------

bool Store::CreateAccount(const std::string& uid, const std::string& refreshHash, std::int64_t now,
                          std::int64_t maxAccounts) {
  auto connection = pool_.Take();
  SqlTransaction transaction(*connection);
  const auto rows = connection->Query("SELECT COUNT(*) FROM accounts");
  // With a limit of 3, the third account is accepted (2 >= 3 is false) and the fourth refused. The
  // early return leaves the transaction to roll back.
  if (ToInt(rows.at(0).at(0)) >= maxAccounts) return false;
  connection->Execute("INSERT INTO accounts (uid, refresh_hash, created) VALUES ($1, $2, $3)", {uid, refreshHash, now});
  transaction.Commit();
  return true;
}

std::optional<std::string> Store::AccountOfRefreshHash(const std::string& refreshHash) {
  auto connection = pool_.Take();
  const auto rows = connection->Query("SELECT uid FROM accounts WHERE refresh_hash = $1", {refreshHash});
  if (rows.empty()) return std::nullopt;
  return rows[0][0];
}

// ---- Rate counters ------------------------------------------------------------

std::int64_t Store::Hit(const std::string& bucket, std::int64_t slot) {
  auto connection = pool_.Take();
  SqlTransaction transaction(*connection);
  // Counting and reading back are one statement, so two callers hitting the same bucket and slot
  // get different numbers: the first 1, the next 2.
  const auto rows = connection->Query(
      "INSERT INTO rate_counts (bucket, slot, hits) VALUES ($1, $2, 1)"
      " ON CONFLICT (bucket, slot) DO UPDATE SET hits = rate_counts.hits + 1 RETURNING hits",
      {bucket, slot});
  const std::int64_t hits = ToInt(rows.at(0).at(0));
  // Only a bucket's first hit in a slot pays for the cleanup, which covers all buckets. The
  // previous slot stays: a first hit in slot 100 deletes 98 and older.
  if (hits == 1) connection->Execute("DELETE FROM rate_counts WHERE slot < $1", {slot - 1});
  transaction.Commit();
  return hits;
}

// ---- Records ------------------------------------------------------------------

std::optional<std::string> Store::OwnerOf(const std::string& id) {
  auto connection = pool_.Take();
  const auto rows = connection->Query("SELECT uid FROM owners WHERE id = $1", {id});
  if (rows.empty()) return std::nullopt;
  return rows[0][0];
}

std::optional<Json> Store::Read(RecordKind kind, const std::string& id) {
  auto connection = pool_.Take();
  return ReadRecord(*connection, kind, id);
}

std::vector<ScoreRow> Store::Scores(bool highest, std::int64_t limit) {
  auto connection = pool_.Take();
  // Sorting by id as well fixes which of several equal scores the limit cuts off.
  const auto rows = highest ? connection->Query("SELECT id, sc, name FROM scores ORDER BY sc DESC, id DESC LIMIT $1",
                                                {limit})
                            : connection->Query("SELECT id, sc, name FROM scores ORDER BY sc ASC, id ASC LIMIT $1",
                                                {limit});
  std::vector<ScoreRow> scores;
  scores.reserve(rows.size());
  for (const auto& row : rows) scores.push_back({row[0].value_or(""), ToInt(row[1]), row[2].value_or("")});
  // The descending query was needed for LIMIT to keep the top: of 10, 20, 30 with limit 2 it
  // yields 30, 20, turned here into 20, 30.
  if (highest) std::reverse(scores.begin(), scores.end());
  return scores;
}

// ---- Analytics events ---------------------------------------------------------

std::int64_t Store::AddEvents(const std::string& uid, const std::vector<EventRow>& events, std::int64_t received) {
  auto connection = pool_.Take();
  SqlTransaction transaction(*connection);
  std::int64_t stored = 0;
  for (const EventRow& event : events) {
    // A skipped duplicate changes no row and adds 0, so five events of which two were already
    // stored return 3.
    stored += connection->Execute(
        "INSERT INTO events (uid, event_id, name, params, happened, received) VALUES ($1, $2, $3, $4, $5, $6)"
        " ON CONFLICT (uid, event_id) DO NOTHING",
        {uid, event.EventId, event.Name, event.Params, event.Happened, received});
  }
  transaction.Commit();
  return stored;
}

std::vector<EventCount> Store::EventCounts(std::int64_t fromDay) {
  auto connection = pool_.Take();
  // Dividing by the 86400 seconds of a day groups by day number: 172805 falls in day 2, whose
  // first second, 172800, is the lower bound when fromDay is 2.
  const auto rows = connection->Query(
      "SELECT happened / 86400, name, COUNT(*) FROM events WHERE happened >= $1"
      " GROUP BY happened / 86400, name ORDER BY 1, 2",
      {fromDay * 86400});
  std::vector<EventCount> counts;
  counts.reserve(rows.size());
  for (const auto& row : rows) counts.push_back({ToInt(row[0]), row[1].value_or(""), ToInt(row[2])});
  return counts;
}

bool Store::Reachable() {
  try {
    auto connection = pool_.Take();
    // Only SqlError turns into false; other exceptions reach the caller.
    return !connection->Query("SELECT 1").empty();
  } catch (const SqlError& e) {
    Log::Error(std::string("Storage is not reachable: ") + e.what());
    return false;
  }
}

// ---- Write transactions -----------------------------------------------------------

Store::WriteTransaction::WriteTransaction(ConnectionPool::Lease lease)
    : lease_(std::move(lease)), transaction_(std::make_unique<SqlTransaction>(*lease_)) {}

Store::WriteTransaction::~WriteTransaction() = default;

// An existing owner is never replaced, so the caller must compare the result with its own uid: if
// "u2" holds the id, a claim by "u1" returns "u2". A new claim is undone unless Commit follows.
std::string Store::WriteTransaction::ClaimOwner(const std::string& id, const std::string& uid) {
  lease_->Execute("INSERT INTO owners (id, uid) VALUES ($1, $2) ON CONFLICT (id) DO NOTHING", {id, uid});
  const auto rows = lease_->Query("SELECT uid FROM owners WHERE id = $1", {id});
  return rows.at(0).at(0).value_or("");
}

std::optional<Json> Store::WriteTransaction::Read(RecordKind kind, const std::string& id) {
  return ReadRecord(*lease_, kind, id);
}

// Replaces the whole record, so a change to one member has to be merged into the result of Read
// first. A missing or wrongly typed member throws from the JSON access before any SQL runs.
void Store::WriteTransaction::Put(RecordKind kind, const std::string& id, const Json& record) {
  if (kind == RecordKind::Profile) {
    lease_->Execute(
        "INSERT INTO profiles (id, data) VALUES ($1, $2) ON CONFLICT (id) DO UPDATE SET data = excluded.data",
        {id, record.at("data").get<std::string>()});
    return;
  }
  lease_->Execute(
      "INSERT INTO scores (id, sc, name) VALUES ($1, $2, $3)"
      " ON CONFLICT (id) DO UPDATE SET sc = excluded.sc, name = excluded.name",
      {id, record.at("sc").get<std::int64_t>(), record.at("uid").get<std::string>()});
}

void Store::WriteTransaction::Commit() { transaction_->Commit(); }

}  // namespace freecell::server
