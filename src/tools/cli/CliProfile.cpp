#include "CliProfile.h"

#include <system_error>

#include "base/DeviceId.h"
#include "base/Log.h"
#include "base/PrivateFolder.h"

namespace freecell {
namespace {

bool HoldsTables(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / "LevelUserConfig.csv", error);
}

}  // namespace

std::filesystem::path CliTablesFolder(const std::optional<std::filesystem::path>& dataFolder) {
  if (dataFolder) {
    if (HoldsTables(*dataFolder / "Config")) return *dataFolder / "Config";
    if (HoldsTables(*dataFolder)) return *dataFolder;
  }
  return FREECELL_SHIPPED_TABLES;
}

std::unique_ptr<ProfileSession> OpenCliProfile(const std::filesystem::path& privateFolder,
                                               const std::optional<std::filesystem::path>& dataFolder,
                                               OnlineProfilePort* online) {
  // Private to the user, as the game's own data folder is.
  std::string error;
  if (!CreatePrivateFolder(privateFolder, &error)) {
    Log::Error("Cannot create the private data folder " + privateFolder.string() + ": " + error);
  }
  const std::filesystem::path tables = CliTablesFolder(dataFolder);
  Log::Info("Progression tables are read from " + tables.string());
  // Offline every run is the same local player; online the id names the
  // player's records, so it must be this folder's own.
  const std::string id = online ? LoadOrCreateDeviceId(privateFolder) : "freecell-cli";
  // The session deals from its own table (read from --data); the profile's
  // tables would only read the same ten thousand rows again.
  return std::make_unique<ProfileSession>(ProfileSessionOptions{privateFolder, tables, id, online, TableChoice{false}});
}

}  // namespace freecell
