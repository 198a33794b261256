#pragma once
// The player's data folder is readable by the player alone: every folder it
// creates on the way is made 0700, as the platform's own data folder is.
// Folders that exist already are left as they are.

#include <filesystem>
#include <string>

namespace freecell {

// Creates `folder` and any missing parents (each 0700). True when it exists
// as a folder afterwards; otherwise `error` (when given) says why.
bool CreatePrivateFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace freecell
