#pragma once
// freecell-cli --data-dir DIR: the player's profile in the private data folder
// DIR, played on as in the game. The progression tables are read from the
// --data folder's Config/ (or the --data folder itself when it holds them),
// else from the tables shipped with the game.

#include <filesystem>
#include <memory>
#include <optional>

#include "testing/ProfileSession.h"

namespace freecell {

// Loads (or creates) the profile of `privateFolder`. With `online` (--server)
// the player is the folder's device id and the profile is mirrored there.
std::unique_ptr<ProfileSession> OpenCliProfile(const std::filesystem::path& privateFolder,
                                               const std::optional<std::filesystem::path>& dataFolder,
                                               OnlineProfilePort* online = nullptr);

// The folder the progression tables are read from.
std::filesystem::path CliTablesFolder(const std::optional<std::filesystem::path>& dataFolder);

}  // namespace freecell
