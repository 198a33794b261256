/*
 * Creates the configuration, fills its tables from the Config folder and hands out references into
 * it, which are valid only while the ConfigPtr lives.
 */
#include "app/ConfigSide.h"

#include "config/ConfigManager.h"
#include "config/FileTextSource.h"

namespace freecell::app {

// Defined here because the header only declares ConfigManager, and delete needs the complete class
// to run its destructor.
void ConfigDeleter::operator()(ConfigManager* config) const { delete config; }

ConfigPtr LoadConfig(const std::filesystem::path& dataFolder) {
  ConfigPtr config(new ConfigManager());
  config->LoadTables(FileTextSource(dataFolder / "Config"));
  return config;
}

const SettingConfigManager& TuningOf(const ConfigManager& config) { return config.SettingConfig; }
const MapConfigManager& MapsOf(const ConfigManager& config) { return config.MapConfig; }

}  // namespace freecell::app
