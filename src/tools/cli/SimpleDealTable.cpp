/*
 * Turns comma-separated text into an in-memory deal table. Load reads the file and gives its text
 * to Parse, which maps the header's names to positions and then builds one row per line, using
 * Cells to split and ToInt and ToFloat to convert. A bad header fails the whole table, while a bad
 * row is only logged and skipped.
 */
#include "SimpleDealTable.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "base/Log.h"

namespace freecell {

namespace {

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) {
    while (!cell.empty() && (cell.back() == '\r' || cell.back() == ' ')) cell.pop_back();
    while (!cell.empty() && cell.front() == ' ') cell.erase(cell.begin());
    cells.push_back(cell);
  }
  // getline yields no cell after a final comma, so "7,a," would give two cells; this adds the
  // empty third.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// The whole text must be a number: an empty cell or "12a" fails.
bool ToInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ToFloat(const std::string& text, float& out) {
  // stof throws on an empty or non-numeric cell and leaves out untouched, so an optional value
  // keeps its default.
  try {
    std::size_t used = 0;
    out = std::stof(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::optional<InMemoryDealTable> SimpleDealTable::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<InMemoryDealTable> table = Parse(text.str());
  if (!table) Log::Error("Deal table " + file.string() + " has no header with Level, MapId and Level Tier");
  return table;
}

std::optional<InMemoryDealTable> SimpleDealTable::Parse(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  std::map<std::string, std::size_t> column;
  const std::vector<std::string> header = Cells(line);
  // Columns are found by name, so their order is free; a repeated name keeps its last position.
  for (std::size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
  for (const char* required : {"Level", "MapId", "Level Tier"}) {
    if (!column.count(required)) return std::nullopt;
  }
  InMemoryDealTable table;
  int lineNumber = 1;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.find_first_not_of(" \r\t") == std::string::npos) continue;
    const std::vector<std::string> cells = Cells(line);
    // Null stands both for a column the header lacks and for a row too short to reach it.
    auto cell = [&](const std::string& name) -> const std::string* {
      auto it = column.find(name);
      return it != column.end() && it->second < cells.size() ? &cells[it->second] : nullptr;
    };
    MapData row;
    const std::string* mapId = cell("MapId");
    if (!ToInt(cell("Level") ? *cell("Level") : "", row.Level) || mapId == nullptr || mapId->empty() ||
        !ToInt(cell("Level Tier") ? *cell("Level Tier") : "", row.LevelTier)) {
      Log::Error("Deal table line " + std::to_string(lineNumber) + " needs a Level, a MapId and a Level Tier; skipped");
      continue;
    }
    row.MapId = *mapId;
    if (const std::string* v = cell("Winrate")) ToFloat(*v, row.WinRate);
    if (const std::string* v = cell("Avg Tries")) ToFloat(*v, row.AvgTries);
    // Each row gets five entries in all three lists, tier 1 at index 0, with a score of 0 where
    // the cell is missing.
    for (int tier = 1; tier <= 5; ++tier) {
      const std::string prefix = "Tier " + std::to_string(tier) + " ";
      TierData winrate{tier, 0.0f}, gain{tier, 0.0f}, loss{tier, 0.0f};
      if (const std::string* v = cell(prefix + "Winrate")) ToFloat(*v, winrate.Score);
      if (const std::string* v = cell(prefix + "Gain")) ToFloat(*v, gain.Score);
      if (const std::string* v = cell(prefix + "Loss")) ToFloat(*v, loss.Score);
      row.ListTierWinrate.push_back(winrate);
      row.ListTierGain.push_back(gain);
      row.ListTierLoss.push_back(loss);
    }
    table.Rows().push_back(std::move(row));
  }
  return table;
}

}  // namespace freecell
