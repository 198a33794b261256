#pragma once
// What the rules need from the loaded tables (rows to draw from, a first
// rank, a row per level), checked once after loading so a bad data/ folder is
// reported at start-up rather than when a rule first trips over it.

#include <string>
#include <vector>

namespace freecell {

class ConfigManager;

// One message per problem, saying which table to fix and how; empty when sound.
std::vector<std::string> FindTableProblems(const ConfigManager& config);

}  // namespace freecell
