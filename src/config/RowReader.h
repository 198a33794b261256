#pragma once
// Reads the fields of one table row for a converter and collects what is
// wrong with it, so the loader can name the table, line and column, skip the
// row and go on.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/CSVReader.h"
#include "config/EnumNames.h"

namespace freecell {

class RowReader {
 public:
  RowReader(std::string_view table, const CsvRow& row) : table_(table), row_(row) {}

  // An absent column is a problem; a present one that does not parse reads 0.
  std::int32_t Int(std::string_view column);
  float Float(std::string_view column);
  // An absent column reads as the empty text.
  std::string Text(std::string_view column) const;
  // Absent, or naming no member exactly: a problem, and `fallback` is returned.
  template <typename E>
  E Enum(std::string_view column, std::span<const EnumName<E>> names, std::string_view typeName,
         E fallback);

  const CsvValue* Cell(std::string_view column) const;
  void AddProblem(std::string problem) { problems_.push_back(std::move(problem)); }

  bool Failed() const { return !problems_.empty(); }
  const std::vector<std::string>& Problems() const { return problems_; }
  int Line() const { return row_.Line; }
  std::string_view Table() const { return table_; }

  // Logs one error for a failed row: table, line, every problem, "row skipped".
  void ReportSkipped() const;

 private:
  void Missing(std::string_view column);

  std::string_view table_;
  const CsvRow& row_;
  std::vector<std::string> problems_;
};

template <typename E>
E RowReader::Enum(std::string_view column, std::span<const EnumName<E>> names,
                  std::string_view typeName, E fallback) {
  const CsvValue* cell = Cell(column);
  if (cell == nullptr) {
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
