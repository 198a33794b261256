/*
 * Converts between bytes and Base64 text on top of OpenSSL's EVP block functions. Encode throws on
 * input too large for their int lengths. Decode trims outer whitespace, checks the text strictly,
 * and then decodes and cuts off the bytes that stand for padding; text that fails a check yields
 * nothing.
 */
#include "persistence/Base64.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace freecell::Base64 {
namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// EVP_DecodeBlock tolerates more than standard Base64 and counts padding as
// data, so the text is checked here first and the padding taken off after.
bool IsStrictBase64(std::string_view text, std::size_t& padding) {
  // Needs a non-empty text, because the padding loop reads the last character; Decode answers the
  // empty case before calling.
  if (text.size() % 4 != 0) return false;
  padding = 0;
  while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsAlphabet(text[i])) return false;
  }
  return true;
}

}  // namespace

std::string Encode(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) {
    throw std::length_error("Base64::Encode: input too large");
  }
  // Four characters for each started group of three bytes, plus one for the NUL that
  // EVP_EncodeBlock appends: 4 bytes need 8 + 1. The resize below drops the NUL.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                      static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::vector<std::uint8_t>{};
  std::size_t padding = 0;
  if (!IsStrictBase64(text, padding) || text.size() > static_cast<std::size_t>(INT_MAX)) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
  const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
  if (decoded < 0 || static_cast<std::size_t>(decoded) != bytes.size()) return std::nullopt;
  // For "TQ==" the call reports 3 bytes; taking off 2 for the padding leaves the single byte "M".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace freecell::Base64
