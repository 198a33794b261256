/*
 * Reads the chosen tables into a new configuration holder owned by the caller.
 */
#include "testing/ProfileTables.h"

#include "config/ConfigManager.h"
#include "config/FileTextSource.h"

namespace freecell {

// Defined here because the header only declares ConfigManager.
void ConfigManagerDeleter::operator()(ConfigManager* config) const { delete config; }

ConfigHandle LoadTablesFrom(const std::filesystem::path& folder, TableChoice choice) {
  ConfigHandle config(new ConfigManager());
  config->LoadTables(FileTextSource(folder), nullptr, choice);
  return config;
}

}  // namespace freecell
