#pragma once
// Folders the platform gives the game.
#include <string>

namespace freecell::engine {

// The application's private data folder (created if missing), ending with
// a separator; empty (logged) when the platform has none.
std::string PrivateDataFolder(const std::string& organisation, const std::string& application);

}  // namespace freecell::engine
