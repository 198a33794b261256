#pragma once
// The player's device id: 32 hex digits made once from the system's random
// source and kept in "device_id" in the private data folder, so the game and
// the command-line driver on the same folder are the same player.

#include <filesystem>
#include <string>

namespace freecell {

// The stored id, or a new one stored now (a failed write is logged and the
// id still serves this run).
std::string LoadOrCreateDeviceId(const std::filesystem::path& privateFolder);

}  // namespace freecell
