#include "base/AtomicFile.h"

#include "base/FileWrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace freecell {
namespace {

// mkstemp replaces these with random letters and digits.
constexpr std::string_view kRandomPart = "XXXXXX";

std::string TemporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + "."; }

// ".<name>." followed by the six letters or digits mkstemp puts in place of the Xs.
bool IsTemporaryOf(const std::string& candidate, const std::string& prefix) {
  if (candidate.size() != prefix.size() + kRandomPart.size() || !candidate.starts_with(prefix)) return false;
  for (std::size_t i = prefix.size(); i < candidate.size(); ++i) {
    const char c = candidate[i];
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric) return false;
  }
  return true;
}

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// Some file systems cannot sync a folder; the data is on disk already then,
// so a failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error, const AtomicWriteOptions& options) {
  const std::filesystem::path folder = path.parent_path();
  if (options.createFolders && !folder.empty()) {
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) return Fail(error, folder.string() + ": " + folderError.message());
  }

  // Hidden, beside the target (a rename across file systems would not be atomic).
  std::string tempName = TemporaryPrefix(path);
  tempName += kRandomPart;
  std::string temp = (folder / tempName).string();
  const int fd = ::mkstemp(temp.data());  // created 0600
  if (fd < 0) return Fail(error, temp + ": " + std::strerror(errno));

  auto abandon = [&](const std::string& what) {
    const std::string reason = what + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return Fail(error, reason);
  };

  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return abandon("write " + temp);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fchmod(fd, static_cast<mode_t>(options.permissions)) != 0) return abandon("chmod " + temp);
  if (::fsync(fd) != 0) return abandon("fsync " + temp);
  if (::close(fd) != 0) {
    const std::string reason = "close " + temp + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return Fail(error, reason);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string reason = "rename to " + path.string() + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return Fail(error, reason);
  }
  SyncFolder(folder);
  NoteFileWritten();
  return true;
}

std::vector<std::filesystem::path> RemoveStaleTemporaryFiles(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> removed;
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  const std::string prefix = TemporaryPrefix(path);
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!IsTemporaryOf(it->path().filename().string(), prefix)) continue;
    std::error_code ignored;
    if (std::filesystem::remove(it->path(), ignored)) removed.push_back(it->path());
  }
  return removed;
}

}  // namespace freecell
