#pragma once
// The database calls: GET, PUT and PATCH of ".json" paths, each carrying an
// ID token ("auth" parameter or a Bearer header). The rules:
//   up/{id}  read and written only by the account that owns {id}
//   bs/{id}  written only by that owner; read by any signed-in account,
//            alone or through bs.json?orderBy="sc"&limitToLast=N (or First)
// An id belongs to the first account that writes under it (either list);
// everything else is refused.

#include <string>

#include "ApiTypes.h"
#include "DataPath.h"
#include "IdTokens.h"
#include "RateLimiter.h"
#include "ServerSettings.h"
#include "Store.h"

namespace freecell::server {

class DataApi {
 public:
  DataApi(Store& store, const IdTokens& tokens, RateLimiter& limiter, const ServerLimits& limits);

  Reply Handle(const ApiRequest& request);

  static constexpr std::int64_t kMaxScoreLimit = 100;

 private:
  Reply Read(const DataPath& path, const ApiRequest& request, const std::string& uid);
  Reply ReadScores(const ApiRequest& request);
  Reply Write(const DataPath& path, const ApiRequest& request, const std::string& uid);

  Store& store_;
  const IdTokens& tokens_;
  RateLimiter& limiter_;
  const ServerLimits& limits_;
};

}  // namespace freecell::server
