#pragma once
// Anonymous sign-in over REST: the stored account's refresh token is traded
// for an ID token; with no stored account, or one the server no longer
// knows, a new account is made and stored. A network failure never makes a
// new account: that would cost the player the records the old one owns.
// ID tokens are refreshed when less than five minutes are left, or when the
// database says one has expired. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "services/online/HttpClient.h"
#include "services/online/LifeGuard.h"
#include "services/online/OnlineAccount.h"
#include "services/online/OnlineSettings.h"

namespace freecell::services {

class AnonymousAuth {
 public:
  using TokenUse = std::function<void(const std::string& idToken)>;  // empty token: none to be had
  using Clock = std::function<double()>;                             // seconds, never going back

  static constexpr double kRefreshMarginSeconds = 300;

  AnonymousAuth(HttpClient& http, const OnlineSettings& settings, OnlineAccountFile accountFile, Clock clock);

  void SignIn(std::function<void(bool success)> onDone);
  // A token good for five more minutes (refreshing first when needed).
  void FreshToken(TokenUse use);
  // The database refused the token as expired: refresh at once.
  void RefreshNow(TokenUse use);

  bool IsSignedIn() const { return !idToken_.empty(); }
  const std::string& LocalId() const { return account_.LocalId; }

 private:
  void SignUp(std::function<void(bool)> onDone);
  void Refresh(std::function<void(bool)> onDone);
  // Every caller waiting on a refresh is answered by the one refresh call.
  void RefreshForWaiters();
  void TakeToken(const std::string& idToken, const std::string& expiresIn);

  HttpClient& http_;
  const OnlineSettings& settings_;
  OnlineAccountFile accountFile_;
  Clock clock_;
  OnlineAccount account_;
  std::string idToken_;
  double expiresAt_ = 0;
  bool refreshing_ = false;
  std::vector<TokenUse> waiting_;
  LifeGuard guard_;
};

}  // namespace freecell::services
