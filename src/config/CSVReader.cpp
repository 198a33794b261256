#include "config/CSVReader.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "base/FloatChars.h"
#include "config/CsvTable.h"
#include "config/InvariantNumber.h"

namespace freecell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Most cells are plain decimals ("12", "-0.332"): those are typed here
// without the general number reader. The results are the same: an integer of
// at most nine digits always fits, and both read a decimal as the correctly
// rounded float. Anything else (spaces, exponents, separators, long digit
// strings) is left to the general reader.
std::optional<CsvValue> TypePlainDecimal(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  const std::size_t wholeStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const std::size_t wholeDigits = i - wholeStart;
  if (wholeDigits == 0) return std::nullopt;
  if (i == text.size()) {
    if (wholeDigits > 9) return std::nullopt;
    std::int32_t value = 0;
    for (std::size_t k = wholeStart; k < i; ++k) value = value * 10 + (text[k] - '0');
    return negative ? -value : value;
  }
  if (text[i] != '.') return std::nullopt;
  const std::size_t fractionStart = ++i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const std::size_t fractionDigits = i - fractionStart;
  if (fractionDigits == 0 || i != text.size() || wholeDigits + fractionDigits > 15) return std::nullopt;
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  const char* last = text.data() + text.size();
  float value = 0.0f;
  const auto [end, error] = FloatFromChars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

CsvValue CSVReader::TypeCell(std::string_view piece) {
  while (!piece.empty() && piece.front() == '"') piece.remove_prefix(1);
  while (!piece.empty() && piece.back() == '"') piece.remove_suffix(1);
  const bool hasBackslash = piece.find('\\') != std::string_view::npos;
  if (!hasBackslash) {
    if (std::optional<CsvValue> plain = TypePlainDecimal(piece)) return *std::move(plain);
  }
  std::string text(piece);
  if (hasBackslash) text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());

  if (std::optional<std::int32_t> integer = ParseInt32(text, kIntegerStyle)) return *integer;
  if (std::optional<float> real = ParseFloat32(text, kFloatStyle)) return *real;
  return text;
}

std::vector<std::string> CSVReader::ReadHeader(std::string_view text) {
  text = text.substr(0, std::min(text.find_first_of("\r\n"), text.size()));
  return CsvTable(text).Header();
}

std::vector<CsvRow> CSVReader::Read(std::string_view text) {
  const CsvTable table(text);
  const std::vector<std::string>& header = table.Header();
  std::vector<CsvRow> rows;
  rows.reserve(table.LineCount());
  for (std::size_t n = 0; n < table.LineCount(); ++n) {
    const CsvLine line = table.LineAt(n);
    const std::span<const std::string_view> pieces = table.Pieces(n);
    CsvRow row;
    row.Line = line.Line();
    row.CellCount = line.CellCount();
    row.SplitQuoteColumn = line.SplitQuoteColumn();
    // Cells go into the map in name order, so every insert lands at its end
    // (no search); a repeated name keeps its later column, as in column order.
    for (const std::size_t i : table.ByName()) {
      if (i < pieces.size()) row.Cells.insert_or_assign(row.Cells.end(), header[i], TypeCell(pieces[i]));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string CellToText(const CsvValue& value) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
  if (const auto* real = std::get_if<float>(&value)) return FormatFloat(*real);
  return std::get<std::string>(value);
}

}  // namespace freecell
