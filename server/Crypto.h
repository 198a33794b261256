#pragma once
// The few primitives the accounts need, all from OpenSSL: secure random
// bytes, SHA-256, HMAC-SHA-256, unpadded Base64url (the JSON web token
// alphabet) and a comparison that takes the same time for every input.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace freecell::server::Crypto {

// Throws std::runtime_error when the random source fails: a guessable token
// must never be handed out.
std::vector<std::uint8_t> RandomBytes(std::size_t count);
// `count` characters drawn uniformly from letters and digits.
std::string RandomAlphanumeric(std::size_t count);

std::string Sha256Hex(std::string_view text);
std::vector<std::uint8_t> HmacSha256(std::string_view key, std::string_view message);

std::string Base64UrlEncode(const std::vector<std::uint8_t>& bytes);
std::string Base64UrlEncode(std::string_view text);
// Nothing when the text holds anything but the unpadded Base64url alphabet.
std::optional<std::string> Base64UrlDecode(std::string_view text);

bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace freecell::server::Crypto
