/*
 * Replaces files through a hidden temporary file that is written, given its permissions, flushed
 * and only then renamed over the target. The single-file function does this in one run, while the
 * batch function splits it into two passes, writing all the temporary files before flushing and
 * renaming them. A failure removes the temporary file concerned, and in a batch the other files
 * carry on. Each successful rename is counted through NoteFileWritten. The cleanup function
 * recognises leftovers by the same name prefix the writers use, so the naming helpers must stay in
 * step with both.
 */
#include "base/AtomicFile.h"

#include "base/FileWrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace freecell {
namespace {

// mkstemp replaces these with random letters and digits.
constexpr std::string_view kRandomPart = "XXXXXX";

// For "save.json" this gives ".save.json.", to which the six random characters are added.
std::string TemporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + "."; }

// ".<name>." followed by the six letters or digits mkstemp puts in place of the Xs.
bool IsTemporaryOf(const std::string& candidate, const std::string& prefix) {
  // The exact length keeps files with longer names apart. With the prefix ".save.json." a match
  // has 17 characters, so ".save.json.aB3x9Z" passes, while ".save.json.old.aB3x9Z", which belongs
  // to "save.json.old", does not.
  if (candidate.size() != prefix.size() + kRandomPart.size() || !candidate.starts_with(prefix)) return false;
  for (std::size_t i = prefix.size(); i < candidate.size(); ++i) {
    const char c = candidate[i];
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric) return false;
  }
  return true;
}

// Returns false in every case, so a caller can record the reason and leave in one statement.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// Some file systems cannot sync a folder; the data is on disk already then,
// so a failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  // An empty folder means the path was a bare file name, so the current directory is synced.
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
  // The Xs must come last, because mkstemp only accepts a template that ends in them.
  tempName += kRandomPart;
  std::string temp = (folder / tempName).string();
  // mkstemp writes the chosen name back into temp, so from here on temp names the real file.
  const int fd = ::mkstemp(temp.data());  // created 0600
  if (fd < 0) return Fail(error, temp + ": " + std::strerror(errno));

  auto abandon = [&](const std::string& what) {
    // The reason is built first, since close and unlink may overwrite errno.
    const std::string reason = what + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return Fail(error, reason);
  };

  const char* data = content.data();
  std::size_t left = content.size();
  // A write may take fewer bytes than offered: with 10000 left and 4096 written, the next round
  // offers 5904. Empty content skips the loop and produces an empty file.
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return abandon("write " + temp);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // Set before the flush and the rename, so the target name never appears with mkstemp's 0600 when
  // other permissions were asked for. Unlike a mode given to open, this one is not reduced by the
  // umask.
  if (::fchmod(fd, static_cast<mode_t>(options.permissions)) != 0) return abandon("chmod " + temp);
  // Must precede the rename, or a crash could leave the target name pointing at data that never
  // reached the disk.
  if (::fsync(fd) != 0) return abandon("fsync " + temp);
  // This does not go through abandon, which would close the descriptor a second time.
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
  // A folder that cannot be opened sets the error, so the loop ends at once and the result is
  // empty.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!IsTemporaryOf(it->path().filename().string(), prefix)) continue;
    std::error_code ignored;
    // Only files this call really deleted are listed; a failed removal is passed over.
    if (std::filesystem::remove(it->path(), ignored)) removed.push_back(it->path());
  }
  return removed;
}

}  // namespace freecell

namespace freecell {

std::vector<FileWriteFailure> WriteFilesAtomically(std::span<const FileToWrite> files,
                                                   const AtomicWriteOptions& options) {
  std::vector<FileWriteFailure> failures;
  struct Pending {
    // Points into the caller's array, which has to stay in place for the whole call.
    const FileToWrite* file;
    std::string temp;
    int fd;
  };
  std::vector<Pending> pending;
  pending.reserve(files.size());
  std::vector<std::size_t> failedAt;  // each failure's place in `files`
  // The position is worked out from the address, so `file` must be the element of `files` itself,
  // never a copy.
  auto fail = [&](const FileToWrite& file, std::string reason) {
    failures.push_back({file.path, std::move(reason)});
    failedAt.push_back(static_cast<std::size_t>(&file - files.data()));
  };
  auto abandon = [&](const Pending& p, const std::string& what) {
    fail(*p.file, what + ": " + std::strerror(errno));
    ::close(p.fd);
    ::unlink(p.temp.c_str());
  };

  // Every temporary file written first; their syncs then go to the disk together.
  for (const FileToWrite& file : files) {
    const std::filesystem::path folder = file.path.parent_path();
    if (options.createFolders && !folder.empty()) {
      std::error_code folderError;
      std::filesystem::create_directories(folder, folderError);
      if (folderError) {
        fail(file, folder.string() + ": " + folderError.message());
        continue;
      }
    }
    std::string temp = (folder / (TemporaryPrefix(file.path) + std::string(kRandomPart))).string();
    const int fd = ::mkstemp(temp.data());  // created 0600
    if (fd < 0) {
      fail(file, temp + ": " + std::strerror(errno));
      continue;
    }
    // temp is moved from here, so later messages use p.temp.
    const Pending p{&file, std::move(temp), fd};
    const char* data = file.content.data();
    std::size_t left = file.content.size();
    bool written = true;
    while (left > 0) {
      const ssize_t n = ::write(fd, data, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        abandon(p, "write " + p.temp);
        // The break leaves only the write loop; this flag makes the outer loop skip the file,
        // whose descriptor abandon has already closed.
        written = false;
        break;
      }
      data += n;
      left -= static_cast<std::size_t>(n);
    }
    if (!written) continue;
    if (::fchmod(fd, static_cast<mode_t>(options.permissions)) != 0) {
      abandon(p, "chmod " + p.temp);
      continue;
    }
#ifdef __linux__
    // Starts the data on its way now, so the flushes below find it written and the disk sees
    // the whole batch at once (an fsync per file otherwise waits for each file in turn).
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    pending.push_back(p);
  }

  std::vector<std::filesystem::path> renamedFolders;
  int renamed = 0;
  // Renames follow the order of `files`, so if two entries share a path and both succeed, the
  // later content stays.
  for (const Pending& p : pending) {
    if (::fsync(p.fd) != 0) {
      abandon(p, "fsync " + p.temp);
      continue;
    }
    if (::close(p.fd) != 0) {
      fail(*p.file, "close " + p.temp + ": " + std::strerror(errno));
      ::unlink(p.temp.c_str());
      continue;
    }
    if (::rename(p.temp.c_str(), p.file->path.c_str()) != 0) {
      fail(*p.file, "rename to " + p.file->path.string() + ": " + std::strerror(errno));
      ::unlink(p.temp.c_str());
      continue;
    }
    const std::filesystem::path folder = p.file->path.parent_path();
    // Each folder is kept once, so ten files renamed in one folder cost a single folder sync.
    if (std::find(renamedFolders.begin(), renamedFolders.end(), folder) == renamedFolders.end()) {
      renamedFolders.push_back(folder);
    }
    ++renamed;
  }
  for (const std::filesystem::path& folder : renamedFolders) SyncFolder(folder);
  for (int i = 0; i < renamed; ++i) NoteFileWritten();
  // Failures come from two passes; reported in the order of the files.
  std::vector<std::size_t> order(failures.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices, because failures and failedAt run in parallel. If file 3 fails in the first
  // pass and file 1 at its flush, failedAt is {3, 1} and order becomes {1, 0}, which puts file 1
  // first. A file fails at most once, so there are no ties.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return failedAt[a] < failedAt[b]; });
  std::vector<FileWriteFailure> sorted;
  sorted.reserve(failures.size());
  for (std::size_t i : order) sorted.push_back(std::move(failures[i]));
  return sorted;
}

}  // namespace freecell
