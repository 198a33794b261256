/*
 * Wraps the base file helpers with the rules for player data: a size limit on reads, private
 * permissions on writes, and log lines for what is removed or moved aside. Reads report their
 * outcome as a status, a failed write throws, and MoveAside logs its failure and returns nothing.
 * MoveAside relies on FreeNameBeside for a name that is not in use.
 */
#include "persistence/FileIO.h"

#include <system_error>

#include "base/AtomicFile.h"
#include "base/BoundedRead.h"
#include "base/Log.h"

namespace freecell::FileIO {

namespace fs = std::filesystem;

ReadResult ReadWholeFile(const fs::path& path) {
  BoundedRead read = ReadRegularFile(path, kMaxSaveFileBytes);
  // Keeps Missing apart from Failed, so a caller can tell a file that is not there from one that
  // could not be read.
  switch (read.status) {
    case BoundedRead::Status::Missing:
      return {ReadResult::Status::Missing, {}, {}};
    case BoundedRead::Status::Failed:
      return {ReadResult::Status::Failed, {}, std::move(read.error)};
    case BoundedRead::Status::Read:
      break;
  }
  return {ReadResult::Status::Read, std::move(read.content), {}};
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
  // Player data stays private to the user, and a missing folder is the
  // caller's error, not something to create silently.
  std::string error;
  const AtomicWriteOptions options{static_cast<fs::perms>(0600), false};
  // The qualified name selects the base helper, not this function of the same name.
  if (!freecell::WriteFileAtomically(path, content, &error, options)) {
    throw fs::filesystem_error("cannot replace the save file (" + error + ")", path,
                               std::make_error_code(std::errc::io_error));
  }
}

void RemoveStaleTemporaries(const fs::path& path) {
  for (const fs::path& removed : RemoveStaleTemporaryFiles(path)) {
    Log::Info("Removed " + removed.string() + ", left by a save that was cut short");
  }
}

std::optional<fs::path> FreeNameBeside(const fs::path& path, std::string_view tag) {
  for (int n = 1; n < 10000; ++n) {
    fs::path candidate = path;
    candidate += std::string(tag) + std::to_string(n);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as occupied and its name is
    // passed over.
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
  // Reached after 9999 taken names.
  return std::nullopt;
}

std::optional<fs::path> MoveAside(const fs::path& path) {
  // With ".unreadable-1" already present beside the file, this gives the name ending in
  // ".unreadable-2".
  const std::optional<fs::path> aside = FreeNameBeside(path, ".unreadable-");
  if (!aside) {
    Log::Error("Could not keep the unreadable file " + path.string() + ": too many kept copies beside it");
    return std::nullopt;
  }
  std::error_code ec;
  // The error_code form does not throw on a failed rename, so the failure can be logged and
  // answered with nothing.
  fs::rename(path, *aside, ec);
  if (ec) {
    Log::Error("Could not keep the unreadable file " + path.string() + " as " + aside->string() + ": " +
               ec.message() + "; it may be overwritten");
    return std::nullopt;
  }
  Log::Warning("Kept the unreadable file " + path.string() + " as " + aside->string());
  return aside;
}

}  // namespace freecell::FileIO
