#include "config/CSVReader.h"

#include <algorithm>
#include <numeric>

#include "config/InvariantNumber.h"

namespace freecell {
namespace {

// The length of the line break at `at`, or 0. Two-character breaks are taken
// first, so "\r\n" and "\n\r" are one break each, as the authoring tool reads
// them; after a break the search goes on behind it ("\r\n\r" is two breaks).
std::size_t LineBreakAt(std::string_view text, std::size_t at) {
  const char c = text[at];
  if (c != '\r' && c != '\n') return 0;
  const char pair = c == '\r' ? '\n' : '\r';
  return at + 1 < text.size() && text[at + 1] == pair ? 2 : 1;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = LineBreakAt(text, at);
    if (length == 0) {
      ++at;
      continue;
    }
    lines.push_back(text.substr(start, at - start));
    at += length;
    start = at;
  }
  lines.push_back(text.substr(start));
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

// A cell that opens a quote which only a later cell closes held a comma
// that split it. Its 1-based column, or 0.
int SplitQuoteColumn(const std::vector<std::string_view>& pieces) {
  std::size_t lastClosing = 0;  // one past the last cell that ends with a quote
  for (std::size_t i = pieces.size(); i > 0; --i) {
    if (pieces[i - 1].ends_with('"')) {
      lastClosing = i;
      break;
    }
  }
  for (std::size_t i = 0; i + 1 < lastClosing; ++i) {
    const std::string_view piece = pieces[i];
    if (piece.starts_with('"') && (piece.size() == 1 || !piece.ends_with('"'))) return static_cast<int>(i + 1);
  }
  return 0;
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
  text = text.substr(0, std::min(text.find_first_of("\r\n"), text.size()));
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
  // Cells go into each row's map in name order, so every insert lands at its
  // end (no search); a repeated name keeps its later column, as in column order.
  std::vector<std::size_t> byName(header.size());
  std::iota(byName.begin(), byName.end(), std::size_t{0});
  std::stable_sort(byName.begin(), byName.end(), [&header](std::size_t a, std::size_t b) { return header[a] < header[b]; });

  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::vector<std::string_view> pieces = SplitCommas(lines[n]);
    if (pieces.empty() || pieces[0].empty()) continue;
    CsvRow row;
    row.Line = static_cast<int>(n + 1);
    row.CellCount = pieces.size();
    row.SplitQuoteColumn = SplitQuoteColumn(pieces);
    const std::size_t count = std::min(header.size(), pieces.size());
    for (const std::size_t i : byName) {
      if (i < count) row.Cells.insert_or_assign(row.Cells.end(), header[i], TypeCell(pieces[i]));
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
