/*
 * Turns the cells of one CSV line into typed values and gathers what is wrong along the way. The
 * public readers go through Cell, which finds the piece of the line and types it. A missing or
 * out-of-range number becomes a problem, which makes Failed() true, while unreadable numbers and
 * bad UTF-8 become notes that leave the row usable. Nothing is logged until ReportSkipped or
 * ReportNotes is called, so a converter can read all its columns first.
 */
#include "config/RowReader.h"

#include <cmath>

#include "base/Log.h"
#include "base/Utf8.h"
#include "config/CellReaders.h"
#include "config/InvariantNumber.h"

namespace freecell {

// With a shared cache, the running count of requests goes along with the name, and it advances
// even when the cell turns out absent. The nth request therefore has the same key in every row
// only while the converter asks for its columns in the same order.
std::optional<CsvValue> RowReader::Cell(std::string_view column) const {
  const std::optional<std::string_view> piece =
      columns_ != nullptr ? line_.Piece(columns_->Find(asked_++, column)) : line_.Piece(column);
  if (!piece) return std::nullopt;
  return CSVReader::TypeCell(*piece);
}

void RowReader::Missing(std::string_view column) {
  AddProblem("column \"" + std::string(column) + "\" is missing");
}

// A cell typed as an integer reads as itself, and one typed as a normal float
// (or zero) as itself in a float column: writing them back as text and
// reading that again gives the same value, so only the other cells take that
// road (an integer column holding "3.0", text, the odd tiny float).
std::int32_t RowReader::Int(std::string_view column) {
  const std::optional<CsvValue> cell = Cell(column);
  if (!cell) {
    Missing(column);
    return 0;
  }
  if (const auto* integer = std::get_if<std::int32_t>(&*cell)) return *integer;
  // This parse only decides whether to add a note. "3.0" passes as 3, while "3.5" is noted as not
  // a whole number.
  if (!ParseInt32(CellToText(*cell), kAnyStyle)) NotANumber(column, *cell, "a whole number");
  return parseJsonInt(*cell);
}

float RowReader::Float(std::string_view column) {
  const std::optional<CsvValue> cell = Cell(column);
  if (!cell) {
    Missing(column);
    return 0.0f;
  }
  // Integers beyond 16777216 may be rounded here: 16777217 becomes 16777216.
  if (const auto* integer = std::get_if<std::int32_t>(&*cell)) return static_cast<float>(*integer);
  if (const auto* real = std::get_if<float>(&*cell); real != nullptr && (*real == 0.0f || std::isnormal(*real))) {
    return *real;
  }
  if (!ParseFloat32(CellToText(*cell), kAnyStyle)) NotANumber(column, *cell, "a number");
  return parseJsonFloat(*cell);
}

// The check also sees the 0 that stands for a missing or unreadable cell. With a range of 1 to 5,
// a missing column thus leaves two problems, and a cell holding text leaves a note and a problem.
std::int32_t RowReader::Int(std::string_view column, std::int32_t min, std::int32_t max) {
  const std::int32_t value = Int(column);
  if (value < min || value > max) OutOfRange(column, std::to_string(value), std::to_string(min), std::to_string(max));
  return value;
}

float RowReader::Float(std::string_view column, float min, float max) {
  const float value = Float(column);
  if (value < min || value > max) OutOfRange(column, FormatFloat(value), FormatFloat(min), FormatFloat(max));
  return value;
}

std::string RowReader::Text(std::string_view column) {
  const std::optional<CsvValue> cell = Cell(column);
  if (!cell) return std::string();
  std::string text = parseJsonString(*cell);
  if (const std::optional<std::size_t> bad = FirstInvalidUtf8(text)) {
    AddNote("column \"" + std::string(column) + "\" holds text that is not UTF-8 (byte " +
            std::to_string(*bad + 1) + " of the cell); save the sheet as UTF-8");
  }
  return text;
}

void RowReader::NotANumber(std::string_view column, const CsvValue& cell, std::string_view expected) {
  const std::string text = CellToText(cell);
  if (text.empty()) {
    AddNote("column \"" + std::string(column) + "\" is empty; it reads 0");
  } else {
    AddNote("column \"" + std::string(column) + "\" holds \"" + text + "\", which is not " + std::string(expected) +
            "; it reads 0");
  }
}

void RowReader::OutOfRange(std::string_view column, const std::string& value, const std::string& min,
                           const std::string& max) {
  AddProblem("column \"" + std::string(column) + "\" holds " + value + ", outside " + min + " to " + max);
}

void RowReader::ReportSkipped() const {
  std::string message = std::string(table_) + " line " + std::to_string(line_.Line()) + ": ";
  // Problems share one message, such as: column "A" is missing, column "B" holds 9, outside 1 to
  // 5; row skipped.
  for (std::size_t i = 0; i < problems_.size(); ++i) {
    if (i > 0) message += ", ";
    message += problems_[i];
  }
  message += "; row skipped";
  Log::Error(message);
}

std::string SplitQuoteProblem(const std::vector<std::string>& header, int column) {
  const std::size_t index = static_cast<std::size_t>(column - 1);
  // A row can have more cells than the header, in which case the column is given by number alone.
  const std::string name = index < header.size() ? " (\"" + header[index] + "\")" : std::string();
  return "column " + std::to_string(column) + name +
         " opens a quote that a comma splits; quotes do not protect commas, so the later columns are shifted";
}

void RowReader::ReportNotes() const {
  for (const std::string& note : notes_) {
    Log::Error(std::string(table_) + " line " + std::to_string(line_.Line()) + ": " + note);
  }
}

}  // namespace freecell
