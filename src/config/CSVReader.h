#pragma once
// Reads a spreadsheet's CSV export into rows of named, typed cells.
//
// The format is the authoring tool's own, not RFC 4180: lines end at any of
// "\r\n", "\n\r", "\n", "\r"; cells are split at every comma (quotes do not
// protect commas); double quotes at both ends of a cell and every backslash
// are removed; a cell is an integer if it reads as one, else a float, else text.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace freecell {

using CsvValue = std::variant<std::int32_t, float, std::string>;

struct CsvRow {
  int Line = 0;  // 1-based line of the text the row came from, for messages
  std::map<std::string, CsvValue, std::less<>> Cells;  // column name -> value
  std::size_t CellCount = 0;  // cells on the line, before those beyond the header are dropped
  // 1-based column of a quoted cell that a comma split (quotes do not protect
  // commas, so every later column is shifted); 0 when there is none.
  int SplitQuoteColumn = 0;
};

class CSVReader {
 public:
  // Rows after the header line, in order. Lines whose first cell is empty are
  // skipped; cells beyond the header's width are dropped; a row shorter than
  // the header simply lacks the trailing columns.
  static std::vector<CsvRow> Read(std::string_view text);

  // The column names of the header line, untrimmed.
  static std::vector<std::string> ReadHeader(std::string_view text);

  // How one piece of a line becomes a cell value.
  static CsvValue TypeCell(std::string_view piece);
};

// The cell as text: integers in decimal, floats in their shortest form.
std::string CellToText(const CsvValue& value);

}  // namespace freecell
