/*
 * Answers the two account requests, and both check the API key before anything else. Sign-up
 * passes the rate limit, draws a random account id and refresh token, and stores the id with the
 * token's hash. A refresh hashes the token it is given and looks the account up by that hash, so
 * the two must hash alike. Both then have the ID token issued for the account id, and neither
 * keeps state here beyond the shared store and limiter.
 */
#include "Accounts.h"

#include "Crypto.h"
#include "FormBody.h"

namespace freecell::server {
namespace {

// At 6 bits a character, 32 bytes (256 bits) make 43 characters of base64url without padding.
constexpr std::size_t kRefreshTokenBytes = 32;
// Ours are 43 characters; a longer one is not worth hashing.
constexpr std::size_t kMaxRefreshTokenLength = 512;

// A missing member and one of another type both give an empty string, so a numeric refresh_token
// is answered as a missing one.
std::string StringMember(const Json& object, const char* name) {
  const auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

Accounts::Accounts(Store& store, const IdTokens& tokens, RateLimiter& limiter, const Clock& clock,
                   const ServerSettings& settings)
    : store_(store), tokens_(tokens), limiter_(limiter), clock_(clock), settings_(settings) {}

// A request without a key is refused like one with a wrong key. The comparison takes constant time
// so that its duration does not tell how much of a guess matched.
bool Accounts::KeyAccepted(const ApiRequest& request) const {
  const std::string* key = request.Param("key");
  return key != nullptr && Crypto::ConstantTimeEquals(*key, settings_.ApiKey);
}

Reply Accounts::SignUp(const ApiRequest& request) {
  if (!KeyAccepted(request)) return Reply::AccountError(400, "API_KEY_INVALID");
  // An empty body is accepted, and nothing is read from a body that is sent; it only has to be a
  // JSON object.
  if (!request.Body.empty() && !BoundedJson::Parse(request.Body).value.is_object()) {
    return Reply::AccountError(400, "INVALID_JSON");
  }
  // The address is kept only as a digest, and only for the minute it counts in.
  if (!limiter_.Allow("signup:" + Crypto::Sha256Hex(request.RemoteAddress).substr(0, 32),
                      settings_.Limits.SignUpsPerMinute)) {
    return Reply::AccountError(429, "TOO_MANY_ATTEMPTS_TRY_LATER");
  }
  const std::string uid = Crypto::RandomAlphanumeric(kAccountIdLength);
  const std::string refreshToken = Crypto::Base64UrlEncode(Crypto::RandomBytes(kRefreshTokenBytes));
  // Only the hash goes to the store, so the reply below is the one place where a new refresh token
  // leaves the server.
  if (!store_.CreateAccount(uid, Crypto::Sha256Hex(refreshToken), clock_.NowSeconds(),
                            settings_.Limits.MaxAccounts)) {
    return Reply::AccountError(400, "QUOTA_EXCEEDED");
  }
  return Reply::Of(200, Json{{"kind", "identitytoolkit#SignupNewUserResponse"},
                             {"idToken", tokens_.Issue(uid)},
                             {"refreshToken", refreshToken},
                             {"expiresIn", std::to_string(tokens_.LifetimeSeconds())},
                             {"localId", uid}});
}

Reply Accounts::Refresh(const ApiRequest& request) {
  if (!KeyAccepted(request)) return Reply::AccountError(400, "API_KEY_INVALID");
  std::string grantType;
  std::string refreshToken;
  if (request.ContentType.starts_with("application/json")) {
    const auto body = BoundedJson::Parse(request.Body);
    if (!body.value.is_object()) return Reply::AccountError(400, "INVALID_JSON");
    grantType = StringMember(body.value, "grant_type");
    refreshToken = StringMember(body.value, "refresh_token");
  } else {
    const auto form = FormBody::Parse(request.Body);
    grantType = FormBody::Value(form, "grant_type");
    refreshToken = FormBody::Value(form, "refresh_token");
  }
  if (grantType != "refresh_token") return Reply::AccountError(400, "INVALID_GRANT_TYPE");
  if (refreshToken.empty()) return Reply::AccountError(400, "MISSING_REFRESH_TOKEN");
  // Comes before the hash and the lookup, so an oversized token costs neither.
  if (refreshToken.size() > kMaxRefreshTokenLength) return Reply::AccountError(400, "INVALID_REFRESH_TOKEN");
  const auto uid = store_.AccountOfRefreshHash(Crypto::Sha256Hex(refreshToken));
  if (!uid) return Reply::AccountError(400, "INVALID_REFRESH_TOKEN");
  const std::string idToken = tokens_.Issue(*uid);
  // The same ID token goes out under both names, access_token and id_token.
  return Reply::Of(200, Json{{"access_token", idToken},
                             {"expires_in", std::to_string(tokens_.LifetimeSeconds())},
                             {"token_type", "Bearer"},
                             {"refresh_token", refreshToken},
                             {"id_token", idToken},
                             {"user_id", *uid}});
}

}  // namespace freecell::server
