#include "base/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace freecell {
namespace {

BoundedRead Failed(std::string why) { return {BoundedRead::Status::Failed, {}, std::move(why)}; }

std::string SizeText(std::size_t bytes) {
  if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

BoundedRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; the type check
  // below refuses it before anything is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    return Failed(std::string("it cannot be opened: ") + std::strerror(errno));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  struct stat info {};
  if (::fstat(fd, &info) != 0) return Failed(std::string("it cannot be examined: ") + std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return Failed("it is a directory");
  if (!S_ISREG(info.st_mode)) return Failed("it is not a regular file");
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    return Failed("it is larger than " + SizeText(maxBytes) + ", more than such a file ever holds");
  }

  // The file may grow while it is read: room for one byte more than its size
  // shows the end, and growing stops one byte past the limit.
  std::string content(std::min(static_cast<std::size_t>(info.st_size), maxBytes) + 1, '\0');
  std::size_t filled = 0;
  while (true) {
    if (filled == content.size()) {
      if (filled > maxBytes) {
        return Failed("it is larger than " + SizeText(maxBytes) + ", more than such a file ever holds");
      }
      content.resize(std::min(content.size() * 2, maxBytes + 1));
    }
    const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failed(std::string("reading it failed: ") + std::strerror(errno));
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  content.resize(filled);
  return {BoundedRead::Status::Read, std::move(content), {}};
}

}  // namespace freecell
