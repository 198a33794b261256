#pragma once
// A CSV text split once, read in place: the header's column names, looked up
// through an index made once, and for each kept line where its pieces lie in
// the text. A cell is cleaned and typed only when it is read, and no line
// builds a map of its cells, so the deal table's ten thousand rows cost one
// pass over the text and one typing per cell read.
//
// The line rules are those written at the top of CSVReader.h; CSVReader::Read
// is built on this table.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/CSVReader.h"

namespace freecell {

class CsvTable;

// Where a column name sits in a header: a range of its name index (several
// positions for a repeated name, none for an unknown one).
struct CsvColumns {
  std::uint32_t From = 0;
  std::uint32_t To = 0;
};

// One kept line of a table (cheap to copy; the table must outlive it).
class CsvLine {
 public:
  int Line() const;                  // 1-based line of the text, for messages
  std::size_t CellCount() const;     // pieces on the line, those beyond the header included
  int SplitQuoteColumn() const;      // 1-based column of a quoted cell a comma split, or 0
  // The piece under `column` as written (quotes and backslashes still in), or
  // nothing when the header has no such column or the line ends before it.
  // A repeated column name gives the last such column the line reaches.
  std::optional<std::string_view> Piece(std::string_view column) const;
  std::optional<std::string_view> Piece(CsvColumns columns) const;
  // The same piece typed as the reader types cells.
  std::optional<CsvValue> Cell(std::string_view column) const;

 private:
  friend class CsvTable;
  CsvLine(const CsvTable& table, std::size_t index) : table_(&table), index_(index) {}
  const CsvTable* table_;
  std::size_t index_;
};

class CsvTable {
 public:
  // `text` must outlive the table and every line taken from it.
  explicit CsvTable(std::string_view text);

  // The column names of the header line, untrimmed.
  const std::vector<std::string>& Header() const { return header_; }
  // Lines after the header whose first cell is not empty, in order.
  std::size_t LineCount() const { return lines_.size(); }
  CsvLine LineAt(std::size_t index) const { return CsvLine(*this, index); }
  // The pieces of a kept line, all of them, in order.
  std::span<const std::string_view> Pieces(std::size_t index) const;
  // Header positions in name order; a repeated name keeps its positions in column order.
  std::span<const std::size_t> ByName() const { return byName_; }
  // The header positions of `name`, for lines to look up (see CsvLine::Piece).
  CsvColumns Find(std::string_view name) const;
  // The name that `columns` were found under ("" for none), for a look-up cache.
  std::string_view NameOf(CsvColumns columns) const;

 private:
  friend class CsvLine;
  struct LineInfo {
    int Line;
    int SplitQuoteColumn;
    std::uint32_t First;  // index of its first piece in pieces_
    std::uint32_t Count;
  };
  std::optional<std::size_t> PositionOf(CsvColumns columns, std::size_t cellCount) const;

  std::vector<std::string> header_;
  std::vector<std::size_t> byName_;
  // Header positions by name length first, then name: a look-up mostly
  // compares lengths, and it is made for every cell read.
  std::vector<std::size_t> lookup_;
  std::vector<std::string_view> pieces_;
  std::vector<LineInfo> lines_;
};

// The columns a converter asks for, remembered from row to row of one table:
// a converter asks for the same names in the same order, so the n-th question
// of a row is mostly answered by comparing one name.
class CsvColumnCache {
 public:
  explicit CsvColumnCache(const CsvTable& table) : table_(table) {}
  CsvColumns Find(std::size_t ordinal, std::string_view name);

 private:
  const CsvTable& table_;
  std::vector<CsvColumns> asked_;
};

}  // namespace freecell
