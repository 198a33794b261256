/*
 * Builds a server from its settings and controls its running. The constructor works from the
 * bottom up: secret and connection pool, schema, Store, the parts that use the Store, then the
 * HTTP front and its port. After that either Run serves on the caller's thread or Start serves on
 * a thread that Stop later joins. OpenStorage does only the storage half.
 */
#include "ServerApp.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "Migrations.h"
#include "PostgresConnection.h"
#include "SqliteConnection.h"
#include "TokenSecret.h"

namespace freecell::server {
namespace {

constexpr const char* kDatabaseFile = "freecell.sqlite3";
constexpr const char* kSecretFile = "token-secret";

// PostgreSQL wins when both a URL and a data folder are given. The returned lambdas hold copies of
// the URL or path, so they can outlive the settings.
ConnectionPool::Factory FactoryFor(const ServerSettings& settings) {
  if (!settings.PostgresUrl.empty()) {
    const std::string url = settings.PostgresUrl;
    return [url] { return std::make_unique<PostgresConnection>(url); };
  }
  const std::filesystem::path file = settings.DataFolder / kDatabaseFile;
  // Profiles and account digests are for the server's owner only; SQLite
  // gives its journal files the database file's mode.
  if (!std::filesystem::exists(file)) {
    // O_EXCL makes the call fail if another process created the file since the check above,
    // leaving that file as it is.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
  // One mutex is shared by every connection this factory makes.
  auto writeTurn = std::make_shared<std::mutex>();
  return [file, writeTurn] { return std::make_unique<SqliteConnection>(file, writeTurn); };
}

std::filesystem::path SecretFileOf(const ServerSettings& settings) {
  if (!settings.SecretFile.empty()) return settings.SecretFile;
  if (settings.DataFolder.empty()) {
    throw std::runtime_error("give --secret-file (the same file to every server) or --data DIR");
  }
  return settings.DataFolder / kSecretFile;
}

}  // namespace

ServerApp::ServerApp(ServerSettings settings, const Clock* clock)
    : settings_(std::move(settings)), clock_(clock ? *clock : systemClock_) {
  if (settings_.PostgresUrl.empty() && settings_.DataFolder.empty()) {
    throw std::runtime_error("give --data DIR (SQLite) or --postgres URL");
  }
  if (settings_.ApiKey.empty()) throw std::runtime_error("the API key must not be empty");
  if (!settings_.DataFolder.empty()) std::filesystem::create_directories(settings_.DataFolder);

  tokens_ = std::make_unique<IdTokens>(TokenSecret::LoadOrCreate(SecretFileOf(settings_)), clock_,
                                       settings_.TokenSeconds);
  pool_ = std::make_unique<ConnectionPool>(FactoryFor(settings_), settings_.Limits.Threads);
  {
    // The block ends this use of the connection before the pool is handed to the Store.
    auto connection = pool_->Take();
    engine_ = connection->EngineName();
    schemaVersion_ = Migrations::Apply(*connection);
  }
  store_ = std::make_unique<Store>(*pool_);
  limiter_ = std::make_unique<RateLimiter>(*store_, clock_);
  accounts_ = std::make_unique<Accounts>(*store_, *tokens_, *limiter_, clock_, settings_);
  data_ = std::make_unique<DataApi>(*store_, *tokens_, *limiter_, settings_.Limits);
  events_ = std::make_unique<EventApi>(*store_, *tokens_, *limiter_, clock_, settings_.Limits);
  http_ = std::make_unique<HttpFront>(*accounts_, *data_, *events_, *store_, settings_.Limits);
  // Binding comes last because connections queue from here on, and everything that answers them
  // now exists.
  port_ = http_->Bind(settings_.Host, settings_.Port);
}

ServerApp::~ServerApp() { Stop(); }

// Unlike the constructor, this does not create a missing data folder: a mistyped path is reported
// instead of yielding an empty database. The pool holds one connection, borrowed here for the
// migration and let go on return.
std::unique_ptr<ConnectionPool> ServerApp::OpenStorage(const ServerSettings& settings) {
  if (settings.PostgresUrl.empty() && settings.DataFolder.empty()) {
    throw std::runtime_error("give --data DIR (SQLite) or --postgres URL");
  }
  if (settings.PostgresUrl.empty() && !std::filesystem::is_directory(settings.DataFolder)) {
    throw std::runtime_error("no data folder " + settings.DataFolder.string());
  }
  auto pool = std::make_unique<ConnectionPool>(FactoryFor(settings), 1);
  auto connection = pool->Take();
  Migrations::Apply(*connection);
  return pool;
}

bool ServerApp::Run() { return http_->Serve(); }

void ServerApp::Start() {
  serving_ = std::thread([this] { http_->Serve(); });
  // Stop() only reaches a server that is already serving.
  while (!http_->IsServing()) std::this_thread::yield();
}

// Stopping comes before joining, since the thread ends only when Serve returns. The joinable()
// test lets the destructor call this again after an explicit Stop, or after Run, which starts no
// thread.
void ServerApp::Stop() {
  if (http_) http_->Stop();
  if (serving_.joinable()) serving_.join();
}

}  // namespace freecell::server
