#pragma once
// A minimal reader of the game's CSV tables, for the data tests: lines split at "\r\n", "\n\r",
// "\n" or "\r", cells at every comma, quotes trimmed from both ends and backslashes dropped;
// lines whose first cell is empty are skipped. Cells stay text; the tests parse numbers, so a
// cell the game's reader would quietly read as 0 still fails here.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "persistence/FileIO.h"

namespace freecell::testing {

using CsvRow = std::map<std::string, std::string>;

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) {
        ++i;
      }
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  return lines;
}

inline std::vector<std::string> SplitCells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : line) {
    if (c == ',') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  cells.push_back(cell);
  return cells;
}

inline std::string CleanCell(std::string cell) {
  while (!cell.empty() && cell.front() == '"') cell.erase(cell.begin());
  while (!cell.empty() && cell.back() == '"') cell.pop_back();
  std::string out;
  for (char c : cell) {
    if (c != '\\') out += c;
  }
  return out;
}

inline std::vector<CsvRow> ReadCsvText(const std::string& text) {
  const auto lines = SplitLines(text);
  std::vector<CsvRow> rows;
  if (lines.size() <= 1) return rows;
  const auto header = SplitCells(lines[0]);
  for (std::size_t l = 1; l < lines.size(); ++l) {
    const auto cells = SplitCells(lines[l]);
    if (cells.empty() || cells[0].empty()) continue;
    CsvRow row;
    for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) {
      row[header[i]] = CleanCell(cells[i]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The file's bytes through the game's reader; nothing when it is missing or unreadable.
inline std::optional<std::string> ReadWholeFile(const std::string& path) {
  FileIO::ReadResult file = FileIO::ReadWholeFile(path);
  if (file.status != FileIO::ReadResult::Status::Read) return std::nullopt;
  return std::move(file.content);
}

inline std::optional<std::vector<CsvRow>> ReadCsvFile(const std::string& path) {
  const auto text = ReadWholeFile(path);
  if (!text) return std::nullopt;
  return ReadCsvText(*text);
}

}  // namespace freecell::testing
