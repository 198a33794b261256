#pragma once
// One server put together from its settings: storage (SQLite in the data
// folder, or PostgreSQL), the schema brought up to date, the token secret,
// accounts, database calls and the HTTP front. main() runs one; tests run
// one in-process on a free loopback port with a clock they move by hand.

#include <memory>
#include <thread>

#include "Accounts.h"
#include "ConnectionPool.h"
#include "DataApi.h"
#include "EventApi.h"
#include "HttpFront.h"
#include "IdTokens.h"
#include "RateLimiter.h"
#include "ServerSettings.h"
#include "Store.h"

namespace freecell::server {

class ServerApp {
 public:
  // Opens storage, migrates and binds. Throws (std::runtime_error, SqlError)
  // with a message that says what to fix. `clock` null: the system clock.
  explicit ServerApp(ServerSettings settings, const Clock* clock = nullptr);
  ~ServerApp();
  ServerApp(const ServerApp&) = delete;
  ServerApp& operator=(const ServerApp&) = delete;

  int Port() const { return port_; }
  const char* EngineName() const { return engine_; }
  int SchemaVersion() const { return schemaVersion_; }
  const IdTokens& Tokens() const { return *tokens_; }

  // The storage of `settings`, brought up to date, without serving it (the
  // report command). Throws as the constructor does.
  static std::unique_ptr<ConnectionPool> OpenStorage(const ServerSettings& settings);

  // Serves on this thread until Stop().
  bool Run();
  // Serves on a thread of its own (tests).
  void Start();
  void Stop();

 private:
  ServerSettings settings_;
  SystemClock systemClock_;
  const Clock& clock_;
  std::unique_ptr<ConnectionPool> pool_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<IdTokens> tokens_;
  std::unique_ptr<RateLimiter> limiter_;
  std::unique_ptr<Accounts> accounts_;
  std::unique_ptr<DataApi> data_;
  std::unique_ptr<EventApi> events_;
  std::unique_ptr<HttpFront> http_;
  std::thread serving_;
  const char* engine_ = "";
  int schemaVersion_ = 0;
  int port_ = 0;
};

}  // namespace freecell::server
