/*
 * Holds the schema as a list of SQL steps and brings a database up to the last of them. Apply
 * takes the migration lock, reads the highest version recorded, runs the later steps in list order
 * and records each one, all inside one transaction.
 */
#include "Migrations.h"

#include <stdexcept>
#include <string>

#include "Clock.h"
#include "SqlTransaction.h"

namespace freecell::server {

const std::vector<Migration>& Migrations::All() {
  // Versions must rise down the list: NewestVersion takes the last entry, and Apply skips by
  // comparing numbers. A database records only a step's number, so editing a step that has already
  // run changes nothing there; a schema change needs a new entry at the end.
  static const std::vector<Migration> steps = {
      {1, "accounts and records",
       "CREATE TABLE accounts (uid TEXT PRIMARY KEY, refresh_hash TEXT NOT NULL UNIQUE, created BIGINT NOT NULL);"
       "CREATE TABLE owners (id TEXT PRIMARY KEY, uid TEXT NOT NULL);"
       "CREATE TABLE profiles (id TEXT PRIMARY KEY, data TEXT NOT NULL);"
       "CREATE TABLE scores (id TEXT PRIMARY KEY, sc BIGINT NOT NULL, name TEXT NOT NULL);"
       "CREATE INDEX scores_by_sc ON scores (sc, id)"},
      {2, "rate counters",
       "CREATE TABLE rate_counts (bucket TEXT NOT NULL, slot BIGINT NOT NULL, hits BIGINT NOT NULL,"
       " PRIMARY KEY (bucket, slot));"
       "CREATE INDEX rate_counts_by_slot ON rate_counts (slot)"},
      // A resent batch (its answer was lost) must not count twice: the
      // client's event id is unique per account.
      {3, "analytics events",
       "CREATE TABLE events (uid TEXT NOT NULL, event_id TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL,"
       " happened BIGINT NOT NULL, received BIGINT NOT NULL, PRIMARY KEY (uid, event_id));"
       "CREATE INDEX events_by_day ON events (happened, name)"},
  };
  return steps;
}

int Migrations::NewestVersion() { return All().back().Version; }

int Migrations::Apply(SqlConnection& connection) {
  SqlTransaction transaction(connection);
  // Servers starting together take turns; the second finds nothing to do.
  connection.LockForMigration();
  connection.ExecuteScript(
      "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, name TEXT NOT NULL,"
      " applied BIGINT NOT NULL)");
  // COALESCE turns the NULL that MAX gives on an empty table into 0, so a new database runs every
  // step. The version is read after the lock is taken, so it includes what another server has just
  // applied.
  const auto rows = connection.Query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
  int current = rows.empty() || !rows[0][0] ? 0 : std::stoi(*rows[0][0]);
  if (current > NewestVersion()) {
    throw std::runtime_error("the database is at schema version " + std::to_string(current) +
                             ", newer than this server's " + std::to_string(NewestVersion()) +
                             "; run a newer freecell-server");
  }
  const SystemClock clock;
  for (const Migration& step : All()) {
    // A database at version 1 skips step 1, runs 2 and 3, and returns 3.
    if (step.Version <= current) continue;
    connection.ExecuteScript(step.Sql);
    connection.Execute("INSERT INTO schema_migrations (version, name, applied) VALUES ($1, $2, $3)",
                       {std::int64_t{step.Version}, std::string(step.Name), clock.NowSeconds()});
    current = step.Version;
  }
  transaction.Commit();
  return current;
}

}  // namespace freecell::server
