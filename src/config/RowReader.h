#pragma once
// Reads the fields of one table row for a converter and collects what is
// wrong with it, so the loader can name the table, line and column, skip the
// row and go on. Problems skip the row; notes (a number cell holding text,
// text that is not UTF-8) are reported as errors too, but the row is kept
// with the value the reading rules give.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/CSVReader.h"
#include "config/CsvTable.h"
#include "config/EnumNames.h"

namespace freecell {

class RowReader {
 public:
  // `columns`, when given, is shared by the readers of one table's rows.
  RowReader(std::string_view table, CsvLine line, CsvColumnCache* columns = nullptr)
      : table_(table), line_(line), columns_(columns) {}

  // An absent column is a problem; a present one that does not parse reads 0
  // (and is noted).
  std::int32_t Int(std::string_view column);
  float Float(std::string_view column);
  // The same, and a value outside [min, max] is a problem.
  std::int32_t Int(std::string_view column, std::int32_t min, std::int32_t max);
  float Float(std::string_view column, float min, float max);
  // An absent column reads as the empty text; text that is not UTF-8 is noted.
  std::string Text(std::string_view column);
  // Absent, or naming no member exactly: a problem, and `fallback` is returned.
  template <typename E>
  E Enum(std::string_view column, std::span<const EnumName<E>> names, std::string_view typeName,
         E fallback);

  // The cell, typed as the reader types cells; nothing when the row lacks the column.
  std::optional<CsvValue> Cell(std::string_view column) const;
  void AddProblem(std::string problem) { problems_.push_back(std::move(problem)); }
  void AddNote(std::string note) { notes_.push_back(std::move(note)); }

  bool Failed() const { return !problems_.empty(); }
  const std::vector<std::string>& Problems() const { return problems_; }
  int Line() const { return line_.Line(); }
  std::string_view Table() const { return table_; }

  // Logs one error for a failed row: table, line, every problem, "row skipped".
  void ReportSkipped() const;
  // Logs one error per note: table, line, the note.
  void ReportNotes() const;

 private:
  void Missing(std::string_view column);
  void NotANumber(std::string_view column, const CsvValue& cell, std::string_view expected);
  void OutOfRange(std::string_view column, const std::string& value, const std::string& min, const std::string& max);

  std::string_view table_;
  CsvLine line_;
  CsvColumnCache* columns_;
  mutable std::size_t asked_ = 0;  // columns asked for so far, the cache's key
  std::vector<std::string> problems_;
  std::vector<std::string> notes_;
};

// What is wrong with a row whose cell at `column` (1-based) a comma split.
std::string SplitQuoteProblem(const std::vector<std::string>& header, int column);

template <typename E>
E RowReader::Enum(std::string_view column, std::span<const EnumName<E>> names,
                  std::string_view typeName, E fallback) {
  const std::optional<CsvValue> cell = Cell(column);
  if (!cell) {
    Missing(column);
    return fallback;
  }
  const std::string text = CellToText(*cell);
  if (std::optional<E> value = EnumFromName(names, text)) return *value;
  AddProblem("column \"" + std::string(column) + "\" holds \"" + text + "\", which is no " +
             std::string(typeName));
  return fallback;
}

}  // namespace freecell
