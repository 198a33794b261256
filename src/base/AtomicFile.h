#pragma once
// Replacing a file so that readers see the old content or the new one, never
// a part: write a temporary file beside it, flush it to disk, rename it over,
// then sync the folder so the rename itself survives a power cut.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace freecell {

struct AtomicWriteOptions {
  // Permissions of the new file: player data passes 0600 to stay private.
  std::filesystem::perms permissions = static_cast<std::filesystem::perms>(0644);
  bool createFolders = true;
};

// On failure the old file is untouched, no temporary file is left, and
// `error` (when given) says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error = nullptr, const AtomicWriteOptions& options = {});

struct FileToWrite {
  std::filesystem::path path;
  std::string_view content;
};

struct FileWriteFailure {
  std::filesystem::path path;
  std::string error;
};

// Several files replaced as WriteFileAtomically replaces one, with one folder sync for the whole
// batch instead of one per file: each file's data is flushed before it is renamed into place, so
// a crash leaves every name with its old content or its new one, never a part. Each file keeps
// its own outcome: returns those not written, with why, in the order of `files`. Every file
// stays open until its flush, so a batch is a few dozen files, not thousands.
std::vector<FileWriteFailure> WriteFilesAtomically(std::span<const FileToWrite> files,
                                                   const AtomicWriteOptions& options = {});

// A write cut short by a crash or a kill leaves its temporary file behind
// (".<name>.XXXXXX" beside `path`). Removes those of `path`, and only those;
// call it before the first write, when no write of ours can be under way.
// Returns the names removed.
std::vector<std::filesystem::path> RemoveStaleTemporaryFiles(const std::filesystem::path& path);

}  // namespace freecell
