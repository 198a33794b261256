#pragma once
// File operations for player data: whole-file reads, atomic replacement, and
// moving an unreadable file aside so that nothing overwrites it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace freecell::FileIO {

struct ReadResult {
  enum class Status { Missing, Failed, Read };
  Status status = Status::Missing;
  std::string content;  // the bytes, when Read
  std::string error;    // why, when Failed
};

// Only a regular file of at most kMaxSaveFileBytes is read (a FIFO, a device
// or a link to one is Failed at once, with the reason).
ReadResult ReadWholeFile(const std::filesystem::path& path);

// Replaces `path` with `content` so that the file holds either the old or the new
// content, never a part: a temporary file beside it is written, flushed to disk
// and renamed over it. Throws std::filesystem::filesystem_error on failure; the
// old file is then untouched and the temporary file removed.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes (and logs) the temporary files beside `path` that a write cut short
// by a crash or a kill left behind. Call at start, before the first write.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// Renames `path` to the first free "<path>.unreadable-<n>" (n = 1, 2, ...) and
// returns the new name, or nothing (logged) when the rename fails.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

// The first "<path><tag><n>" (n = 1, 2, ...) that nothing occupies; nothing
// when thousands are taken already.
std::optional<std::filesystem::path> FreeNameBeside(const std::filesystem::path& path, std::string_view tag);

}  // namespace freecell::FileIO
