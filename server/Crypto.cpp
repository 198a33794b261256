/*
 * Wraps OpenSSL calls and adds the text forms built on their results. RandomAlphanumeric() draws
 * its characters from RandomBytes(), and the Base64url encoder and decoder share one alphabet in
 * which a character's index is its six-bit value. A failed OpenSSL call throws, while text that
 * cannot be decoded comes back as an empty optional.
 */
#include "Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace freecell::server::Crypto {
namespace {

constexpr std::string_view kUrlAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view kAlphanumeric = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Returns -1 for characters outside the alphabet, which includes the padding sign "=".
int UrlValue(char c) {
  const auto at = kUrlAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::vector<std::uint8_t> RandomBytes(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the secure random source failed");
  }
  return bytes;
}

std::string RandomAlphanumeric(std::size_t count) {
  std::string text;
  text.reserve(count);
  // Rejection sampling keeps every character equally likely: 248 is the
  // largest multiple of 62 below 256.
  while (text.size() < count) {
    // Each round draws `count` bytes, though fewer may be missing; bytes skipped below are made up
    // for by another round.
    for (std::uint8_t byte : RandomBytes(count)) {
      if (byte >= 248) continue;
      // With 248 and above gone, each index has exactly four bytes that lead to it: 61 comes from
      // 61, 123, 185 and 247.
      text.push_back(kAlphanumeric[byte % kAlphanumeric.size()]);
      if (text.size() == count) break;
    }
  }
  return text;
}

std::string Sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0xF]);
  }
  return hex;
}

std::vector<std::uint8_t> HmacSha256(std::string_view key, std::string_view message) {
  // Sized for the largest digest OpenSSL can write, then cut to the length it reports, 32 bytes
  // for SHA-256.
  std::vector<std::uint8_t> mac(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(), &length) == nullptr) {
    throw std::runtime_error("HMAC-SHA-256 failed");
  }
  mac.resize(length);
  return mac;
}

std::string Base64UrlEncode(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  // Four characters per three bytes, rounded up: 1 byte gives 2, 2 give 3 and 3 give 4.
  text.reserve((bytes.size() * 4 + 2) / 3);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    text.push_back(kUrlAlphabet[(v >> 18) & 63]);
    text.push_back(kUrlAlphabet[(v >> 12) & 63]);
    text.push_back(kUrlAlphabet[(v >> 6) & 63]);
    text.push_back(kUrlAlphabet[v & 63]);
  }
  // One byte left over fills two characters and two bytes fill three; the missing low bits are
  // zero and no padding follows.
  if (i + 1 == bytes.size()) {
    const std::uint32_t v = bytes[i] << 16;
    text.push_back(kUrlAlphabet[(v >> 18) & 63]);
    text.push_back(kUrlAlphabet[(v >> 12) & 63]);
  } else if (i + 2 == bytes.size()) {
    const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
    text.push_back(kUrlAlphabet[(v >> 18) & 63]);
    text.push_back(kUrlAlphabet[(v >> 12) & 63]);
    text.push_back(kUrlAlphabet[(v >> 6) & 63]);
  }
  return text;
}

std::string Base64UrlEncode(std::string_view text) {
  return Base64UrlEncode(std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
  // A single character left after groups of four carries six bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() * 3 / 4);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    const int value = UrlValue(c);
    if (value < 0) return std::nullopt;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    // Only the low `bits` bits of the buffer are still unread; older ones may shift out of the
    // top. For "QQ", 16 and 16 make 1040 with 12 bits, and 1040 >> 4 is 65, "A". The four bits
    // left at the end are dropped.
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  return bytes;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same number of bytes from both, so the lengths must match first. The
  // time then depends on the length, not on where the texts differ.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace freecell::server::Crypto
