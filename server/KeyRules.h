#pragma once
// What a key may be, wherever a key comes from outside: a path segment, a
// member of a multi-path update, a player id, an account id. Checked after
// percent-decoding, so "%2e%2e" is as dead as "..".

#include <cstddef>
#include <string_view>

namespace freecell::server::KeyRules {

inline constexpr std::size_t kMaxKeyLength = 128;

inline bool IsKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyLength) return false;
  for (char c : key) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace freecell::server::KeyRules
