/*
 * Builds and checks tokens of three Base64url parts joined by dots: a fixed header, a JSON payload
 * and a MAC over the first two. Issue() takes the time from the clock and leaves the building to
 * IssueAt(); Verify() recomputes the MAC with the same Sign(). Verify() starts from an Invalid
 * result and returns it at each failed step, so uid is filled only on success. The clock is held
 * by reference and must outlive the object.
 */
#include "IdTokens.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Crypto.h"
#include "KeyRules.h"

namespace freecell::server {
namespace {

constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";
constexpr std::string_view kIssuer = "freecell-server";
// Real tokens are a few hundred bytes; anything far longer is not ours.
constexpr std::size_t kMaxTokenBytes = 2048;

}  // namespace

IdTokens::IdTokens(std::string secret, const Clock& clock, std::int64_t lifetimeSeconds)
    : secret_(std::move(secret)), clock_(clock), lifetimeSeconds_(lifetimeSeconds) {
  if (secret_.size() < 32) throw std::invalid_argument("the token secret must hold at least 32 bytes");
}

std::string IdTokens::Sign(std::string_view signingInput) const {
  return Crypto::Base64UrlEncode(Crypto::HmacSha256(secret_, signingInput));
}

std::string IdTokens::Issue(const std::string& uid) const {
  const std::int64_t now = clock_.NowSeconds();
  return IssueAt(uid, now, now + lifetimeSeconds_);
}

std::string IdTokens::IssueAt(const std::string& uid, std::int64_t issuedAt, std::int64_t expiresAt) const {
  const nlohmann::ordered_json payload = {
      {"iss", kIssuer}, {"sub", uid}, {"iat", issuedAt}, {"exp", expiresAt}};
  const std::string input = Crypto::Base64UrlEncode(kHeader) + "." + Crypto::Base64UrlEncode(payload.dump());
  return input + "." + Sign(input);
}

IdTokens::Check IdTokens::Verify(std::string_view token) const {
  Check check;
  if (token.empty() || token.size() > kMaxTokenBytes) return check;
  const std::size_t firstDot = token.find('.');
  const std::size_t lastDot = token.rfind('.');
  // Refuses tokens with no dot or just one. With more than two, the middle part contains a dot and
  // fails to decode below.
  if (firstDot == std::string_view::npos || firstDot == lastDot) return check;
  const std::string_view signingInput = token.substr(0, lastDot);
  // The signature is checked before anything in the token is believed.
  if (!Crypto::ConstantTimeEquals(Sign(signingInput), token.substr(lastDot + 1))) return check;
  const auto header = Crypto::Base64UrlDecode(token.substr(0, firstDot));
  const auto payloadText = Crypto::Base64UrlDecode(token.substr(firstDot + 1, lastDot - firstDot - 1));
  // The header must match byte for byte, so a token naming another algorithm is refused.
  if (!header || *header != kHeader || !payloadText) return check;
  // With exceptions off, bad JSON yields a discarded value, which is not an object.
  const auto payload = nlohmann::json::parse(*payloadText, nullptr, false);
  if (!payload.is_object()) return check;
  const auto sub = payload.find("sub");
  const auto exp = payload.find("exp");
  if (sub == payload.end() || !sub->is_string() || exp == payload.end() || !exp->is_number_integer()) return check;
  if (!KeyRules::IsKey(sub->get<std::string>())) return check;
  // The token has already ended in the second "exp" names: issued at 1000 for 3600 seconds, it
  // passes at 4599 and is expired at 4600.
  if (clock_.NowSeconds() >= exp->get<std::int64_t>()) {
    check.status = Status::Expired;
    return check;
  }
  check.status = Status::Valid;
  check.uid = sub->get<std::string>();
  return check;
}

}  // namespace freecell::server
