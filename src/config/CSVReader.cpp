#include "config/CSVReader.h"

#include <algorithm>
#include <regex>

#include "config/InvariantNumber.h"

namespace freecell {
namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  static const std::regex kLineBreak("\r\n|\n\r|\n|\r");
  std::vector<std::string_view> lines;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  const char* start = begin;
  for (std::cregex_iterator it(begin, end, kLineBreak), last; it != last; ++it) {
    const char* breakAt = begin + it->position(0);
    lines.emplace_back(start, static_cast<std::size_t>(breakAt - start));
    start = breakAt + it->length(0);
  }
  lines.emplace_back(start, static_cast<std::size_t>(end - start));
  return lines;
}

std::vector<std::string_view> SplitCommas(std::string_view line) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      pieces.push_back(line.substr(start));
      return pieces;
    }
    pieces.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

}  // namespace

CsvValue CSVReader::TypeCell(std::string_view piece) {
  while (!piece.empty() && piece.front() == '"') piece.remove_prefix(1);
  while (!piece.empty() && piece.back() == '"') piece.remove_suffix(1);
  std::string text(piece);
  text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());

  if (std::optional<std::int32_t> integer = ParseInt32(text, kIntegerStyle)) return *integer;
  if (std::optional<float> real = ParseFloat32(text, kFloatStyle)) return *real;
  return text;
}

std::vector<std::string> CSVReader::ReadHeader(std::string_view text) {
  static const std::regex kFirstBreak("\r|\n");
  std::cmatch found;
  const char* end = text.data() + text.size();
  if (std::regex_search(text.data(), end, found, kFirstBreak)) {
    text = text.substr(0, static_cast<std::size_t>(found.position(0)));
  }
  std::vector<std::string> header;
  for (std::string_view name : SplitCommas(text)) header.emplace_back(name);
  return header;
}

std::vector<CsvRow> CSVReader::Read(std::string_view text) {
  std::vector<CsvRow> rows;
  std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() <= 1) return rows;

  std::vector<std::string> header;
  for (std::string_view name : SplitCommas(lines[0])) header.emplace_back(name);

  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::vector<std::string_view> pieces = SplitCommas(lines[n]);
    if (pieces.empty() || pieces[0].empty()) continue;
    CsvRow row;
    row.Line = static_cast<int>(n + 1);
    const std::size_t count = std::min(header.size(), pieces.size());
    for (std::size_t i = 0; i < count; ++i) {
      row.Cells.insert_or_assign(header[i], TypeCell(pieces[i]));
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
