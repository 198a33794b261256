#pragma once
// The analytics endpoint: POST /v1/events with the account's ID token
// ("auth" parameter or a Bearer header) and a batch of events:
//   {"events": [{"id": "<client id>", "name": "new_deal", "time": 1767225600,
//                "params": [["level_ID", "3"], ["finished", "true"]]}, ...]}
// Parameters stay a list of pairs so their order survives. A batch is
// stored whole or refused whole; events already stored (the client resent
// a batch whose answer it never saw) are skipped. Answers {"stored": n}.

#include <string>

#include "ApiTypes.h"
#include "Clock.h"
#include "IdTokens.h"
#include "RateLimiter.h"
#include "ServerSettings.h"
#include "Store.h"

namespace freecell::server {

class EventApi {
 public:
  static constexpr std::size_t kMaxEvents = 100;
  static constexpr std::size_t kMaxParams = 16;
  static constexpr std::size_t kMaxNameBytes = 40;
  static constexpr std::size_t kMaxValueBytes = 128;
  static constexpr std::size_t kMaxIdBytes = 64;
  static constexpr int kMaxDepth = 6;  // {"events": [{"params": [[k, v]]}]} is 5
  // How far back a client's time is believed (a queue kept while offline);
  // older or future times are taken as the time received.
  static constexpr std::int64_t kMaxAgeSeconds = 30 * 24 * 3600;

  EventApi(Store& store, const IdTokens& tokens, RateLimiter& limiter, const Clock& clock, const ServerLimits& limits);

  Reply Post(const ApiRequest& request);

 private:
  Store& store_;
  const IdTokens& tokens_;
  RateLimiter& limiter_;
  const Clock& clock_;
  const ServerLimits& limits_;
};

}  // namespace freecell::server
