#pragma once
// The configuration tables of a headless profile run, read from one folder.
// The configuration holder is only named here, so callers need not include
// every table header.

#include <filesystem>
#include <memory>

#include "config/TableCatalog.h"

namespace freecell {

class ConfigManager;

struct ConfigManagerDeleter {
  void operator()(ConfigManager* config) const;
};
using ConfigHandle = std::unique_ptr<ConfigManager, ConfigManagerDeleter>;

// The tables `choice` names found in `folder` (missing ones are logged and stay empty).
ConfigHandle LoadTablesFrom(const std::filesystem::path& folder, TableChoice choice = {});

}  // namespace freecell
