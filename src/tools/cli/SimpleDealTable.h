#pragma once
// The deal table read from a "MapConfig.csv" file: a header line naming the
// columns, then one deal per line, cells separated by commas (no quoting).
// Read: "Level", "MapId", "Level Tier" (required), and when present "Winrate",
// "Avg Tries", "Tier 1 Winrate".."Tier 5 Winrate", "Tier 1 Gain".."Tier 5 Gain",
// "Tier 1 Loss".."Tier 5 Loss". Rows that cannot be read are skipped with a
// logged error. The game's own table loader replaces this one when it lands.

#include <filesystem>
#include <optional>
#include <string>

#include "core/headless/DataSources.h"

namespace freecell {

class SimpleDealTable {
 public:
  // Nothing when the file is missing or has no usable header.
  static std::optional<InMemoryDealTable> Load(const std::filesystem::path& file);
  static std::optional<InMemoryDealTable> Parse(const std::string& text);
};

}  // namespace freecell
