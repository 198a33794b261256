#pragma once
// The cipher of save files: AES-256-CBC with PKCS#7 padding. Every encryption
// draws a fresh 16-byte IV from OpenSSL's secure random source; the file text
// is Base64 of IV followed by the ciphertext, on one line.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace freecell {

class EncryptionUtil {
 public:
  static constexpr std::size_t KeySize = 32;
  static constexpr std::size_t IvSize = 16;

  // The cipher keyed with the build's FREECELL_SAVE_KEY; every save file of the game uses it.
  static const EncryptionUtil& WithSaveKey();

  // `key` must be exactly 32 bytes (std::invalid_argument otherwise). Files
  // written under one key can only be read under the same key.
  explicit EncryptionUtil(std::string_view key);
  ~EncryptionUtil();
  EncryptionUtil(const EncryptionUtil&) = delete;
  EncryptionUtil& operator=(const EncryptionUtil&) = delete;

  // Base64 text of IV + ciphertext. Empty input is refused with
  // std::invalid_argument("plainText"); a failing random source or cipher throws
  // std::runtime_error (a file is never written with a predictable IV).
  std::string Encrypt(std::string_view plainText) const;

  // The plain text, or nothing when the input is empty, not Base64, too short,
  // written under another key or damaged. Never throws.
  std::optional<std::string> Decrypt(std::string_view cipherText) const noexcept;

 private:
  std::array<std::uint8_t, KeySize> KEY_BYTES{};
};

}  // namespace freecell
