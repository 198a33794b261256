#pragma once
// Where the online services are and how long a call may take. Addresses and
// the key are settings, never code: the build gives development defaults (a
// server on loopback) and the environment overrides each one:
//   FREECELL_ONLINE_AUTH_BASE   anonymous sign-up   {base}/v1/accounts:signUp
//   FREECELL_ONLINE_TOKEN_BASE  token refresh       {base}/v1/token
//   FREECELL_ONLINE_DB_BASE     the database root   {base}/up/{id}.json
//   FREECELL_ONLINE_EVENTS_BASE analytics batches   {base}/v1/events
//   FREECELL_API_KEY            sent with sign-up and refresh
// Pointed at our own server all four bases are the same address.

#include <string>

namespace freecell::services {

struct OnlineSettings {
  std::string AuthBase;
  std::string TokenBase;
  std::string DbBase;
  std::string EventsBase;
  std::string ApiKey;
  long ConnectTimeoutMs = 10000;
  long TotalTimeoutMs = 20000;

  // The build's defaults with the environment's overrides.
  static OnlineSettings FromBuild();
  // Every base set to `base` (the CLI's --server URL, scripts/play).
  OnlineSettings WithServer(const std::string& base) const;

  // Empty when every address is an http(s) address and the key is set;
  // else what is wrong.
  std::string Problem() const;
  // Every base names this machine (127.0.0.1, ::1, localhost).
  bool IsLoopback() const;
};

}  // namespace freecell::services
