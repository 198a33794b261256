#include "config/CsvTable.h"

#include <algorithm>
#include <numeric>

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

// Calls `line(text)` for every line of `text`, the last one included even
// when it is empty.
template <typename OnLine>
void ForEachLine(std::string_view text, OnLine&& line) {
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = LineBreakAt(text, at);
    if (length == 0) {
      ++at;
      continue;
    }
    line(text.substr(start, at - start));
    at += length;
    start = at;
  }
  line(text.substr(start));
}

void SplitCommas(std::string_view line, std::vector<std::string_view>& pieces) {
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      pieces.push_back(line.substr(start));
      return;
    }
    pieces.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

// A cell that opens a quote which only a later cell closes held a comma
// that split it. Its 1-based column, or 0.
int SplitQuoteColumn(std::span<const std::string_view> pieces) {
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

CsvTable::CsvTable(std::string_view text) {
  // The deal table's lines are about a hundred bytes of twenty cells.
  pieces_.reserve(text.size() / 5);
  int lineNumber = 0;
  ForEachLine(text, [this, &lineNumber](std::string_view line) {
    ++lineNumber;
    if (lineNumber == 1) {
      std::vector<std::string_view> names;
      SplitCommas(line, names);
      header_.assign(names.begin(), names.end());
      return;
    }
    const std::size_t first = pieces_.size();
    SplitCommas(line, pieces_);
    const std::span<const std::string_view> pieces(pieces_.data() + first, pieces_.size() - first);
    if (pieces.front().empty()) {
      pieces_.resize(first);
      return;
    }
    lines_.push_back({lineNumber, SplitQuoteColumn(pieces), static_cast<std::uint32_t>(first),
                      static_cast<std::uint32_t>(pieces.size())});
  });
  // Stable: a repeated name keeps its positions in column order.
  byName_.resize(header_.size());
  std::iota(byName_.begin(), byName_.end(), std::size_t{0});
  std::stable_sort(byName_.begin(), byName_.end(),
                   [this](std::size_t a, std::size_t b) { return header_[a] < header_[b]; });
  lookup_ = byName_;
  std::stable_sort(lookup_.begin(), lookup_.end(), [this](std::size_t a, std::size_t b) {
    return header_[a].size() < header_[b].size();
  });
}

namespace {

// Shorter names first, then names of one length in byte order.
bool ShortFirst(std::string_view a, std::string_view b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

std::span<const std::string_view> CsvTable::Pieces(std::size_t index) const {
  const LineInfo& line = lines_[index];
  return {pieces_.data() + line.First, line.Count};
}

CsvColumns CsvTable::Find(std::string_view name) const {
  const auto nameBelow = [this](std::size_t position, std::string_view n) { return ShortFirst(header_[position], n); };
  const auto nameAbove = [this](std::string_view n, std::size_t position) { return ShortFirst(n, header_[position]); };
  const auto from = std::lower_bound(lookup_.begin(), lookup_.end(), name, nameBelow);
  const auto to = std::upper_bound(from, lookup_.end(), name, nameAbove);
  return {static_cast<std::uint32_t>(from - lookup_.begin()), static_cast<std::uint32_t>(to - lookup_.begin())};
}

std::string_view CsvTable::NameOf(CsvColumns columns) const {
  return columns.From < columns.To ? std::string_view(header_[lookup_[columns.From]]) : std::string_view();
}

std::optional<std::size_t> CsvTable::PositionOf(CsvColumns columns, std::size_t cellCount) const {
  // Cells beyond the line's end are absent: the last position it reaches wins.
  for (std::uint32_t i = columns.To; i > columns.From; --i) {
    if (lookup_[i - 1] < cellCount) return lookup_[i - 1];
  }
  return std::nullopt;
}

int CsvLine::Line() const { return table_->lines_[index_].Line; }
std::size_t CsvLine::CellCount() const { return table_->lines_[index_].Count; }
int CsvLine::SplitQuoteColumn() const { return table_->lines_[index_].SplitQuoteColumn; }

std::optional<std::string_view> CsvLine::Piece(std::string_view column) const {
  return Piece(table_->Find(column));
}

std::optional<std::string_view> CsvLine::Piece(CsvColumns columns) const {
  const std::optional<std::size_t> position = table_->PositionOf(columns, CellCount());
  if (!position) return std::nullopt;
  return table_->Pieces(index_)[*position];
}

std::optional<CsvValue> CsvLine::Cell(std::string_view column) const {
  const std::optional<std::string_view> piece = Piece(column);
  if (!piece) return std::nullopt;
  return CSVReader::TypeCell(*piece);
}

CsvColumns CsvColumnCache::Find(std::size_t ordinal, std::string_view name) {
  if (ordinal < asked_.size() && table_.NameOf(asked_[ordinal]) == name) return asked_[ordinal];
  if (ordinal >= asked_.size()) asked_.resize(ordinal + 1);
  asked_[ordinal] = table_.Find(name);
  return asked_[ordinal];
}

}  // namespace freecell
