#include "config/RowReader.h"

#include "base/Log.h"
#include "config/CellReaders.h"

namespace freecell {

const CsvValue* RowReader::Cell(std::string_view column) const {
  auto it = row_.Cells.find(column);
  return it == row_.Cells.end() ? nullptr : &it->second;
}

void RowReader::Missing(std::string_view column) {
  AddProblem("column \"" + std::string(column) + "\" is missing");
}

std::int32_t RowReader::Int(std::string_view column) {
  const CsvValue* cell = Cell(column);
  if (cell == nullptr) {
    Missing(column);
    return 0;
  }
  return parseJsonInt(*cell);
}

float RowReader::Float(std::string_view column) {
  const CsvValue* cell = Cell(column);
  if (cell == nullptr) {
    Missing(column);
    return 0.0f;
  }
  return parseJsonFloat(*cell);
}

std::string RowReader::Text(std::string_view column) const {
  const CsvValue* cell = Cell(column);
  return cell == nullptr ? std::string() : parseJsonString(*cell);
}

void RowReader::ReportSkipped() const {
  std::string message = std::string(table_) + " line " + std::to_string(row_.Line) + ": ";
  for (std::size_t i = 0; i < problems_.size(); ++i) {
    if (i > 0) message += ", ";
    message += problems_[i];
  }
  message += "; row skipped";
  Log::Error(message);
}

}  // namespace freecell
