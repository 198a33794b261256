/*
 * Encrypts text into a Base64 string and back, with the IV carried in front of the ciphertext so
 * that Decrypt needs nothing but the key. Encrypt builds IV and ciphertext in one buffer and
 * throws on failure; Decrypt undoes the Base64, checks the length, splits the two parts and
 * reports failure as nothing. Each call makes its own cipher context, so calls share no state but
 * the key bytes, which stay fixed after construction.
 */
#include "persistence/EncryptionUtil.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "persistence/Base64.h"
#include "persistence/SaveKey.h"

namespace freecell {
namespace {

constexpr std::string_view KEY = FREECELL_SAVE_KEY_TEXT;

// Lets unique_ptr free the OpenSSL context on each way out, including the throws and early returns
// below.
struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

CipherContext NewContext() {
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) throw std::runtime_error("EncryptionUtil: cannot create a cipher context");
  return context;
}

constexpr std::size_t kBlockSize = 16;

}  // namespace

const EncryptionUtil& EncryptionUtil::WithSaveKey() {
  // A key text of the wrong length stops the build, so the constructor's own length check matters
  // for keys passed in at run time.
  static_assert(KEY.size() == KeySize, "FREECELL_SAVE_KEY must be exactly 32 characters");
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const EncryptionUtil cipher(KEY);
  return cipher;
}

EncryptionUtil::EncryptionUtil(std::string_view key) {
  if (key.size() != KeySize) {
    throw std::invalid_argument("EncryptionUtil: the key must be exactly 32 bytes (it has " +
                                std::to_string(key.size()) + ")");
  }
  std::memcpy(KEY_BYTES.data(), key.data(), KeySize);
}

// OPENSSL_cleanse is used because a plain memset on a dying object may be optimized away.
EncryptionUtil::~EncryptionUtil() { OPENSSL_cleanse(KEY_BYTES.data(), KEY_BYTES.size()); }

std::string EncryptionUtil::Encrypt(std::string_view plainText) const {
  if (plainText.empty()) throw std::invalid_argument("plainText");
  // OpenSSL takes int lengths; the margin of two blocks leaves room for the padding.
  if (plainText.size() > static_cast<std::size_t>(INT_MAX) - 2 * kBlockSize) {
    throw std::length_error("EncryptionUtil::Encrypt: plainText too large");
  }

  // Padding adds 1 to 16 bytes, so one extra block is enough. A 20-byte text gets 16 + 20 + 16 =
  // 52 bytes here.
  std::vector<std::uint8_t> buffer(IvSize + plainText.size() + kBlockSize);
  // The IV goes straight to the front of the buffer, where the cipher setup below reads it and the
  // final text includes it.
  if (RAND_bytes(buffer.data(), static_cast<int>(IvSize)) != 1) {
    throw std::runtime_error("EncryptionUtil: the secure random source failed; nothing encrypted");
  }

  CipherContext context = NewContext();
  if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, KEY_BYTES.data(), buffer.data()) != 1) {
    throw std::runtime_error("EncryptionUtil: cannot start AES-256-CBC");
  }
  int written = 0;
  int finalWritten = 0;
  std::uint8_t* out = buffer.data() + IvSize;
  if (EVP_EncryptUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(plainText.data()),
                        static_cast<int>(plainText.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out + written, &finalWritten) != 1) {
    throw std::runtime_error("EncryptionUtil: AES-256-CBC encryption failed");
  }
  // Cuts the buffer to what was really produced: 20 bytes of text pad to 32, so 48 bytes remain
  // with the IV.
  buffer.resize(IvSize + static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
  return Base64::Encode(buffer);
}

std::optional<std::string> EncryptionUtil::Decrypt(std::string_view cipherText) const noexcept {
  try {
    if (cipherText.empty()) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(cipherText);
    // IV, then at least one whole block of ciphertext.
    if (!bytes || bytes->size() < IvSize + kBlockSize || (bytes->size() - IvSize) % kBlockSize != 0) {
      return std::nullopt;
    }

    // A multiple of 16 and at least 16, by the check above.
    const std::size_t cipherSize = bytes->size() - IvSize;
    // The spare block is there because EVP_DecryptUpdate may need room for one block beyond its
    // input.
    std::string plain(cipherSize + kBlockSize, '\0');
    CipherContext context = NewContext();
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, KEY_BYTES.data(), bytes->data()) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &written, bytes->data() + IvSize, static_cast<int>(cipherSize)) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) != 1) {
      return std::nullopt;  // wrong key or damaged: the PKCS#7 padding does not check out
    }
    // Removes the padding and the spare block, leaving the text at its original length.
    plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return plain;
  } catch (...) {
    // Catches a failed allocation or context creation too; an exception leaving a noexcept
    // function would end the program.
    return std::nullopt;
  }
}

}  // namespace freecell
