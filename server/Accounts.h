#pragma once
// Anonymous accounts: sign-up makes an account and hands out an ID token
// and a refresh token; the token endpoint trades a refresh token for a
// fresh ID token. Refresh tokens are stored only as their SHA-256, and a
// refresh hands the same refresh token back: an answer lost on the way
// must not lock the player out of the records the account owns.

#include <string>

#include "ApiTypes.h"
#include "IdTokens.h"
#include "RateLimiter.h"
#include "ServerSettings.h"
#include "Store.h"

namespace freecell::server {

class Accounts {
 public:
  Accounts(Store& store, const IdTokens& tokens, RateLimiter& limiter, const Clock& clock,
           const ServerSettings& settings);

  Reply SignUp(const ApiRequest& request);
  Reply Refresh(const ApiRequest& request);

  static constexpr std::size_t kAccountIdLength = 28;

 private:
  bool KeyAccepted(const ApiRequest& request) const;

  Store& store_;
  const IdTokens& tokens_;
  RateLimiter& limiter_;
  const Clock& clock_;
  const ServerSettings& settings_;
};

}  // namespace freecell::server
