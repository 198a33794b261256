/*
 * Settings, folder and clock belong to the TestServer, while the ServerApp inside it can be
 * dropped and rebuilt from them. Stop and Restart rely on this: stored data, port and the time
 * reached by the manual clock carry over. Between the two there is no app, so App() and Port()
 * must not be called; Base() and Inspect() still work.
 */
#include "TestServer.h"

#include <stdlib.h>

#include <atomic>
#include <stdexcept>

#include "PostgresCluster.h"
#include "PostgresConnection.h"
#include "SqliteConnection.h"

namespace freecell::server::testing {
namespace {

// Numbers the databases of this process, since all its tests share one cluster: process 4242
// creates t4242_1, then t4242_2.
std::atomic<int> databaseCount{0};

}  // namespace

const char* EngineName(Engine engine) { return engine == Engine::Sqlite ? "Sqlite" : "Postgres"; }

ServerLimits TestServer::RoomyLimits() {
  ServerLimits limits;
  limits.SignUpsPerMinute = 100000;
  limits.WritesPerMinute = 100000;
  limits.Threads = 4;
  limits.ReadTimeoutSeconds = 2;
  limits.KeepAliveSeconds = 1;  // a test's Stop() waits for idle connections
  return limits;
}

TestServer::TestServer(Engine engine, ServerLimits limits) : engine_(engine) {
  std::string pattern = (std::filesystem::temp_directory_path() / "freecell-server-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  folder_ = pattern;
  settings_.Host = "127.0.0.1";
  // Port 0 asks for any free port; Launch replaces it with the real one.
  settings_.Port = 0;
  settings_.DataFolder = folder_;
  settings_.ApiKey = kApiKey;
  settings_.Limits = limits;
  if (engine_ == Engine::Postgres) {
    PostgresCluster& cluster = SharedPostgresCluster();
    const std::string name = cluster.CreateDatabase("t" + std::to_string(getpid()) + "_" +
                                                    std::to_string(++databaseCount));
    settings_.PostgresUrl = cluster.Url(name);
  }
  Launch();
}

TestServer::~TestServer() {
  // The app goes first so that it is no longer using the folder when it is removed. The error_code
  // form keeps a failed removal from throwing out of the destructor.
  app_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void TestServer::Launch() {
  app_ = std::make_unique<ServerApp>(settings_, &clock_);
  settings_.Port = app_->Port();  // a restart comes back on the same port
  app_->Start();
}

std::string TestServer::Base() const { return "http://127.0.0.1:" + std::to_string(settings_.Port); }

std::unique_ptr<SqlConnection> TestServer::Inspect() const {
  if (engine_ == Engine::Postgres) return std::make_unique<PostgresConnection>(settings_.PostgresUrl);
  // The file name must match the one the server uses in its data folder. This connection shares no
  // write mutex with the server's own.
  return std::make_unique<SqliteConnection>(folder_ / "freecell.sqlite3");
}

void TestServer::Stop() { app_.reset(); }

void TestServer::Restart() {
  // Does nothing while the server is running.
  if (!app_) Launch();
}

}  // namespace freecell::server::testing
