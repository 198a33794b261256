#pragma once
// The database's REST calls with the ID token: a read of one path (with an
// optional query) and the multi-path update at the root. A call refused as
// "Auth token is expired" is retried once after a refresh. Answers that are
// not JSON, or not 2xx, are failures with a reason for the log.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "services/online/AnonymousAuth.h"
#include "services/online/HttpClient.h"
#include "services/online/LifeGuard.h"

namespace freecell::services {

struct DatabaseAnswer {
  bool Ok = false;
  nlohmann::ordered_json Value;  // null for a missing record or a silent write
  std::string Error;
};

class RealtimeDatabase {
 public:
  using Done = std::function<void(const DatabaseAnswer&)>;

  RealtimeDatabase(HttpClient& http, AnonymousAuth& auth, std::string dbBase);

  // `path` like "up/abc"; `query` already encoded ("orderBy=%22sc%22&limitToLast=10").
  void Get(const std::string& path, const std::string& query, Done done);
  // PATCH of the root: every member of `updates` is a path and its new value.
  void Update(const nlohmann::ordered_json& updates, Done done);

 private:
  void Call(const std::string& method, const std::string& path, const std::string& query, const std::string& body,
            Done done, bool retried);

  HttpClient& http_;
  AnonymousAuth& auth_;
  std::string dbBase_;
  LifeGuard guard_;
};

}  // namespace freecell::services
