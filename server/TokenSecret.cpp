/*
 * Keeps the signing secret as one line of text in a file. LoadOrCreate makes the file if needed
 * and then reads the secret back from it, whoever wrote it, so generated and hand-written secrets
 * pass the same length check. The hex text itself is the secret; it is not decoded.
 */
#include "TokenSecret.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Crypto.h"
#include "base/Log.h"

namespace freecell::server::TokenSecret {
namespace {

// Counts random bytes when creating but characters when loading: a generated secret has 64 hex
// digits, a hand-written one needs at least 32 characters.
constexpr std::size_t kSecretBytes = 32;

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0xF]);
  }
  return text;
}

void Create(const std::filesystem::path& file) {
  // O_EXCL makes the open fail if the file exists, so a secret in use is never overwritten. The
  // mode applies from creation, leaving no moment with wider access.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return;  // another server made it first
    throw std::runtime_error("cannot create the token secret " + file.string());
  }
  const std::string text = Hex(Crypto::RandomBytes(kSecretBytes)) + "\n";
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) {
    // A partial file left behind would count as existing on the next start and not be created
    // anew.
    std::filesystem::remove(file);
    throw std::runtime_error("cannot write the token secret " + file.string());
  }
}

}  // namespace

std::string LoadOrCreate(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) Create(file);
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    Log::Warning("The token secret " + file.string() + " is readable by others; run: chmod 600 " + file.string());
  }
  // A file that cannot be opened leaves `secret` empty, which the length check turns into an
  // exception.
  std::ifstream in(file);
  std::string secret;
  std::getline(in, secret);
  while (!secret.empty() && (secret.back() == '\r' || secret.back() == ' ')) secret.pop_back();
  if (secret.size() < kSecretBytes) {
    throw std::runtime_error("the token secret " + file.string() + " must hold at least 32 characters");
  }
  return secret;
}

}  // namespace freecell::server::TokenSecret
