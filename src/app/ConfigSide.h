#pragma once
// The configuration as the app needs it. Kept in its own file: the tables'
// text source and the rules' text source are two classes that share a name,
// so no file may see both (see the report on the config/core split).
#include <filesystem>
#include <memory>

namespace freecell {
class ConfigManager;
class SettingConfigManager;
struct MapConfigManager;
}  // namespace freecell

namespace freecell::app {

struct ConfigDeleter {
  void operator()(ConfigManager* config) const;
};
using ConfigPtr = std::unique_ptr<ConfigManager, ConfigDeleter>;

// Every table of `dataFolder`/Config.
ConfigPtr LoadConfig(const std::filesystem::path& dataFolder);
const SettingConfigManager& TuningOf(const ConfigManager& config);
const MapConfigManager& MapsOf(const ConfigManager& config);

}  // namespace freecell::app
