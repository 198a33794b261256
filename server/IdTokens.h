#pragma once
// ID tokens: compact JSON web tokens signed with HMAC-SHA-256 under the
// server's secret, naming the account in "sub" and ending at "exp". Any
// server holding the same secret checks them without asking storage, which
// is what lets several servers share one database.

#include <cstdint>
#include <string>
#include <string_view>

#include "Clock.h"

namespace freecell::server {

class IdTokens {
 public:
  enum class Status { Valid, Expired, Invalid };
  struct Check {
    Status status = Status::Invalid;
    std::string uid;  // when Valid
  };

  // `secret` must hold at least 32 bytes.
  IdTokens(std::string secret, const Clock& clock, std::int64_t lifetimeSeconds);

  std::string Issue(const std::string& uid) const;
  // Issues a token with the given times; tests forge expired ones with it.
  std::string IssueAt(const std::string& uid, std::int64_t issuedAt, std::int64_t expiresAt) const;
  Check Verify(std::string_view token) const;

  std::int64_t LifetimeSeconds() const { return lifetimeSeconds_; }

 private:
  std::string Sign(std::string_view signingInput) const;

  std::string secret_;
  const Clock& clock_;
  std::int64_t lifetimeSeconds_;
};

}  // namespace freecell::server
