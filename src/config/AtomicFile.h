#pragma once
// Replacing a file so that readers see the old content or the new one, never
// a part: write a temporary file beside it, flush it to disk, rename it over.

#include <filesystem>
#include <string>
#include <string_view>

namespace freecell {

// Creates missing parent folders. On failure the old file is untouched, no
// temporary file is left, and `error` (when given) says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error = nullptr);

}  // namespace freecell
