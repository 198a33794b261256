#pragma once
// Every statement the server runs, over whichever engine the pool holds:
// accounts, record owners, profiles, scores and the rate counters. Writes
// to records go through a WriteTransaction so a multi-path update lands
// whole or not at all.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoundedJson.h"
#include "ConnectionPool.h"
#include "RecordRules.h"
#include "SqlTransaction.h"

namespace freecell::server {

struct EventRow {
  std::string EventId;  // the client's, unique per account
  std::string Name;
  std::string Params;  // JSON text: [[key, value], ...]
  std::int64_t Happened = 0;
};

struct EventCount {
  std::int64_t Day = 0;  // days since 1970-01-01 (UTC)
  std::string Name;
  std::int64_t Count = 0;
};

struct ScoreRow {
  std::string Id;
  std::int64_t Sc = 0;
  std::string Name;
};

class Store {
 public:
  explicit Store(ConnectionPool& pool) : pool_(pool) {}

  // ---- Accounts
  // False when the store already holds `maxAccounts` accounts.
  bool CreateAccount(const std::string& uid, const std::string& refreshHash, std::int64_t now,
                     std::int64_t maxAccounts);
  std::optional<std::string> AccountOfRefreshHash(const std::string& refreshHash);

  // ---- Rate counters
  // Counts a hit in `bucket` during `slot`; the hits so far, this one included.
  // Older slots are dropped as new ones start.
  std::int64_t Hit(const std::string& bucket, std::int64_t slot);

  // ---- Records
  std::optional<std::string> OwnerOf(const std::string& id);
  std::optional<Json> Read(RecordKind kind, const std::string& id);
  // The `limit` highest scores (ties: the larger key counts as higher), or
  // the `limit` lowest; always in ascending order.
  std::vector<ScoreRow> Scores(bool highest, std::int64_t limit);

  class WriteTransaction {
   public:
    explicit WriteTransaction(ConnectionPool::Lease lease);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // The owner of `id` after the claim: `uid` itself when the id was free.
    std::string ClaimOwner(const std::string& id, const std::string& uid);
    std::optional<Json> Read(RecordKind kind, const std::string& id);
    void Put(RecordKind kind, const std::string& id, const Json& record);
    void Commit();

   private:
    ConnectionPool::Lease lease_;
    std::unique_ptr<SqlTransaction> transaction_;  // ends before the lease goes back
  };
  WriteTransaction BeginWrite() { return WriteTransaction(pool_.Take()); }

  // ---- Analytics events
  // Stores the batch in one transaction; events already stored (a resent
  // batch) are skipped. The number newly stored.
  std::int64_t AddEvents(const std::string& uid, const std::vector<EventRow>& events, std::int64_t received);
  // Events per day and name, oldest day first, names in order; only days
  // from `fromDay` on.
  std::vector<EventCount> EventCounts(std::int64_t fromDay);

  // A trivial query answered: the health check.
  bool Reachable();

 private:
  ConnectionPool& pool_;
};

}  // namespace freecell::server
