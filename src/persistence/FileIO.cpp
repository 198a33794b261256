#include "persistence/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "base/Log.h"

namespace freecell::FileIO {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

void WriteAll(int fd, std::string_view content, const fs::path& temp) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot write the save data", temp, errno);
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Makes the rename itself durable. Some file systems cannot sync a directory;
// the data is already on disk then, so a failure here is not reported.
void SyncDirectory(const fs::path& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

ReadResult ReadWholeFile(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return {ReadResult::Status::Missing, {}, {}};
  if (ec) return {ReadResult::Status::Failed, {}, ec.message()};
  if (fs::is_directory(status)) return {ReadResult::Status::Failed, {}, "it is a directory"};

  std::ifstream in(path, std::ios::binary);
  if (!in) return {ReadResult::Status::Failed, {}, "it cannot be opened"};
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {ReadResult::Status::Failed, {}, "reading it failed"};
  return {ReadResult::Status::Read, std::move(content), {}};
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
  const std::string pattern = path.string() + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());  // 0600: player data stays private
  if (fd < 0) ThrowErrno("cannot create a temporary file beside the save file", path, errno);
  const fs::path temp(name.data());

  try {
    WriteAll(fd, content, temp);
    if (::fsync(fd) != 0) ThrowErrno("cannot flush the save data to disk", temp, errno);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    ThrowErrno("cannot finish writing the save data", temp, error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    ThrowErrno("cannot replace the save file", path, error);
  }
  SyncDirectory(path.parent_path());
}

std::optional<fs::path> MoveAside(const fs::path& path) {
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = path;
    aside += ".unreadable-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(path, aside, ec);
    if (ec) {
      Log::Error("Could not keep the unreadable file " + path.string() + " as " + aside.string() + ": " +
                 ec.message() + "; it may be overwritten");
      return std::nullopt;
    }
    Log::Warning("Kept the unreadable file " + path.string() + " as " + aside.string());
    return aside;
  }
  Log::Error("Could not keep the unreadable file " + path.string() + ": too many kept copies beside it");
  return std::nullopt;
}

}  // namespace freecell::FileIO
