#pragma once
// A real freecell-server in this process, on a free loopback port, over
// SQLite in a temporary folder or over a fresh database of the shared
// throw-away PostgreSQL cluster. Its clock is a ManualClock, so tests can
// let tokens expire; limits are generous unless a test sets them.

#include <filesystem>
#include <memory>
#include <string>

#include "ManualClock.h"
#include "ServerApp.h"
#include "ServerSettings.h"

namespace freecell::server::testing {

enum class Engine { Sqlite, Postgres };
const char* EngineName(Engine engine);

class TestServer {
 public:
  static constexpr const char* kApiKey = "test-api-key";

  explicit TestServer(Engine engine, ServerLimits limits = RoomyLimits());
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  static ServerLimits RoomyLimits();

  // "http://127.0.0.1:PORT"
  std::string Base() const;
  int Port() const { return app_->Port(); }
  ManualClock& Clock() { return clock_; }
  ServerApp& App() { return *app_; }
  const ServerSettings& Settings() const { return settings_; }
  // A connection of the server's own engine, to look at what was stored.
  std::unique_ptr<SqlConnection> Inspect() const;

  // Stops serving (the port refuses connections); Restart() serves the same
  // storage again on the same port.
  void Stop();
  void Restart();

 private:
  void Launch();

  Engine engine_;
  std::filesystem::path folder_;
  ServerSettings settings_;
  ManualClock clock_;
  std::unique_ptr<ServerApp> app_;
};

}  // namespace freecell::server::testing
