#pragma once
// What an operator sets (the command line and environment fill it in; see
// ServerOptions). Defaults suit one machine on loopback.

#include <cstdint>
#include <filesystem>
#include <string>

namespace freecell::server {

struct ServerLimits {
  std::int64_t SignUpsPerMinute = 10;  // per client address
  std::int64_t WritesPerMinute = 60;   // per account
  std::int64_t MaxAccounts = 1000000;
  std::size_t MaxBodyBytes = 256 * 1024;
  // httplib gives each connection a thread while it is open, so this is
  // also the number of clients served at once.
  std::size_t Threads = 32;
  std::size_t MaxQueuedConnections = 256;  // beyond this, accepting waits
  int ReadTimeoutSeconds = 5;
  // An idle connection is kept this long; stopping waits for idle ones to lapse.
  int KeepAliveSeconds = 2;
};

struct ServerSettings {
  std::string Host = "127.0.0.1";
  int Port = 8765;  // 0: any free port
  std::filesystem::path DataFolder;  // the SQLite file, and the token secret by default
  std::string PostgresUrl;           // set: PostgreSQL instead of SQLite
  std::filesystem::path SecretFile;  // empty: "token-secret" in the data folder
  std::string ApiKey;
  std::int64_t TokenSeconds = 3600;
  ServerLimits Limits;
};

}  // namespace freecell::server
