#pragma once
// Replacing a file so that readers see the old content or the new one, never
// a part: write a temporary file beside it, flush it to disk, rename it over,
// then sync the folder so the rename itself survives a power cut.

#include <filesystem>
#include <string>
#include <string_view>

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

}  // namespace freecell
