#pragma once
// What the rules need from the loaded tables (rows to draw from, a first
// rank, a row per level), checked once after loading so a bad data/ folder is
// reported at start-up rather than when a rule first trips over it.

#include <string>
#include <vector>

#include "config/TableCatalog.h"

namespace freecell {

class ConfigManager;

// One message per problem, saying which table to fix and how; empty when
// sound. Tables left out of `loaded` are not looked at.
std::vector<std::string> FindTableProblems(const ConfigManager& config, TableChoice loaded = {});

}  // namespace freecell
