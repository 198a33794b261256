/*
 * Keeps an anonymous online account and a short-lived id token for requests. SignIn refreshes the
 * account stored on disk, or signs up a new one if there is none or it is gone. Afterwards callers
 * ask FreshToken, which hands over the held token or waits for a refresh; an empty string means no
 * token could be had. Requests that arrive while RefreshForWaiters is at work share its result
 * through waiting_.
 */
#include "services/online/AnonymousAuth.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "services/online/UrlText.h"

namespace freecell::services {
namespace {

using Json = nlohmann::json;

// A missing field and one that is not a string both give an empty string, so callers have just one
// case to test.
std::string StringAt(const Json& object, const char* name) {
  const auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Parsing is told not to throw; a broken body or a JSON value that is not an object becomes an
// empty object, in which every lookup simply finds nothing.
Json ObjectOf(const HttpResponse& response) {
  Json value = Json::parse(response.Body, nullptr, false);
  return value.is_object() ? value : Json::object();
}

// The code word of an account error: {"error": {"message": "INVALID_REFRESH_TOKEN"}}.
std::string AccountErrorOf(const HttpResponse& response) {
  const Json value = ObjectOf(response);
  const auto error = value.find("error");
  if (error == value.end() || !error->is_object()) return {};
  return StringAt(*error, "message");
}

// Text for the log: the transport error if no answer came, otherwise the status and any code word,
// as in "HTTP 400 USER_DISABLED".
std::string Describe(const HttpResponse& response) {
  if (!response.Answered) return response.Error;
  const std::string code = AccountErrorOf(response);
  return "HTTP " + std::to_string(response.Status) + (code.empty() ? "" : " " + code);
}

// Refusals that mean the stored account is gone for good.
bool AccountIsGone(const std::string& code) {
  return code == "INVALID_REFRESH_TOKEN" || code == "TOKEN_EXPIRED" || code == "USER_NOT_FOUND" ||
         code == "USER_DISABLED";
}

}  // namespace

AnonymousAuth::AnonymousAuth(HttpClient& http, const OnlineSettings& settings, OnlineAccountFile accountFile,
                             Clock clock)
    : http_(http), settings_(settings), accountFile_(std::move(accountFile)), clock_(std::move(clock)) {}

// The lifetime arrives as text. It counts only if the whole text is a positive integer: "1800"
// gives 1800 seconds, while "", "0" or "18x" keep the default of 3600.
void AnonymousAuth::TakeToken(const std::string& idToken, const std::string& expiresIn) {
  double seconds = 3600;
  int parsed = 0;
  const auto [end, error] = std::from_chars(expiresIn.data(), expiresIn.data() + expiresIn.size(), parsed);
  if (error == std::errc() && end == expiresIn.data() + expiresIn.size() && parsed > 0) seconds = parsed;
  idToken_ = idToken;
  expiresAt_ = clock_() + seconds;
}

void AnonymousAuth::SignIn(std::function<void(bool)> onDone) {
  if (auto stored = accountFile_.Load()) {
    account_ = *stored;
    Refresh([this, onDone](bool refreshed) {
      // After a failed refresh, an empty LocalId is Refresh's sign that the account is gone.
      // Otherwise, for example when offline, the account is kept and the failure is reported
      // instead of replacing it.
      if (refreshed || !account_.LocalId.empty()) {
        onDone(refreshed);
        return;
      }
      Log::Warning("The stored online account is no longer known; signing up a new one");
      SignUp(onDone);
    });
    return;
  }
  SignUp(std::move(onDone));
}

void AnonymousAuth::SignUp(std::function<void(bool)> onDone) {
  HttpRequest request{"POST", settings_.AuthBase + "/v1/accounts:signUp?key=" + UrlEncode(settings_.ApiKey),
                      R"({"returnSecureToken":true})", "application/json"};
  http_.Send(std::move(request), guard_.Wrap([this, onDone](const HttpResponse& response) {
    const Json value = ObjectOf(response);
    const std::string idToken = StringAt(value, "idToken");
    const std::string refreshToken = StringAt(value, "refreshToken");
    const std::string localId = StringAt(value, "localId");
    // All three texts are required before anything is stored, so a partial answer never overwrites
    // the saved account.
    if (response.Status != 200 || idToken.empty() || refreshToken.empty() || localId.empty()) {
      Log::Error("Anonymous sign-up failed: " + Describe(response));
      onDone(false);
      return;
    }
    account_ = {localId, refreshToken};
    accountFile_.Save(account_);
    // Taken before onDone, so a callback told of success can use the token right away.
    TakeToken(idToken, StringAt(value, "expiresIn"));
    onDone(true);
  }));
}

// On a refusal that means the account is gone, the account is forgotten
// (LocalId empty) so SignIn knows to sign up; any other failure keeps it.
void AnonymousAuth::Refresh(std::function<void(bool)> onDone) {
  HttpRequest request{"POST", settings_.TokenBase + "/v1/token?key=" + UrlEncode(settings_.ApiKey),
                      "grant_type=refresh_token&refresh_token=" + UrlEncode(account_.RefreshToken),
                      "application/x-www-form-urlencoded"};
  http_.Send(std::move(request), guard_.Wrap([this, onDone](const HttpResponse& response) {
    const Json value = ObjectOf(response);
    const std::string idToken = StringAt(value, "id_token");
    if (response.Status == 200 && !idToken.empty()) {
      if (const std::string userId = StringAt(value, "user_id"); !userId.empty()) account_.LocalId = userId;
      // The service may replace the refresh token. The new one is saved at once, since the next
      // start reads it from the file; an unchanged one causes no write.
      if (const std::string refresh = StringAt(value, "refresh_token"); !refresh.empty() &&
                                                                        refresh != account_.RefreshToken) {
        account_.RefreshToken = refresh;
        accountFile_.Save(account_);
      }
      TakeToken(idToken, StringAt(value, "expires_in"));
      onDone(true);
      return;
    }
    Log::Error("Token refresh failed: " + Describe(response));
    // Only a clear refusal from the server erases the account. A lost connection or an error such
    // as HTTP 503 leaves file and token as they were.
    if (response.Answered && AccountIsGone(AccountErrorOf(response))) {
      accountFile_.Clear();
      account_ = {};
      idToken_.clear();
    }
    onDone(false);
  }));
}

// With neither a session nor a refresh token the caller gets an empty string at once. A token is
// handed over only if it outlasts the margin, so that it does not run out on its way; otherwise
// the caller waits for a refresh.
void AnonymousAuth::FreshToken(TokenUse use) {
  if (!IsSignedIn() && account_.RefreshToken.empty()) {
    use({});
    return;
  }
  if (IsSignedIn() && clock_() + kRefreshMarginSeconds < expiresAt_) {
    use(idToken_);
    return;
  }
  RefreshNow(std::move(use));
}

void AnonymousAuth::RefreshNow(TokenUse use) {
  // Queued before the check, so the caller is already among the waiters when RefreshForWaiters
  // starts; if a refresh is running, its answer serves this caller as well.
  waiting_.push_back(std::move(use));
  if (!refreshing_) RefreshForWaiters();
}

void AnonymousAuth::RefreshForWaiters() {
  if (account_.RefreshToken.empty()) {
    auto waiting = std::move(waiting_);
    for (auto& use : waiting) use({});
    return;
  }
  refreshing_ = true;
  Refresh([this](bool refreshed) {
    // The flag is reset and the queue moved out before the callbacks run. A callback that asks
    // again then starts a new refresh and joins a new queue, instead of growing the list being
    // walked.
    refreshing_ = false;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& use : waiting) use(refreshed ? idToken_ : std::string());
  });
}

}  // namespace freecell::services
