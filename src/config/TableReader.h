#pragma once
// Tables: CSV text -> records, one converter call per row, in order. A row the
// converter finds fault with is logged and skipped, and so is a row whose
// columns a quoted comma shifted; the rest still load.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Log.h"
#include "config/CsvTable.h"
#include "config/RowReader.h"
#include "config/TextSource.h"

namespace freecell {

// `convert(RowReader&)` returns the record; it reports faults on the reader.
template <typename Convert>
using RecordOf = std::remove_cvref_t<std::invoke_result_t<Convert&, RowReader&>>;

template <typename Convert>
std::vector<RecordOf<Convert>> ParseTable(std::string_view table, std::string_view text,
                                          Convert&& convert) {
  std::vector<RecordOf<Convert>> records;
  const CsvTable csv(text);
  CsvColumnCache columns(csv);
  records.reserve(csv.LineCount());
  for (std::size_t n = 0; n < csv.LineCount(); ++n) {
    const CsvLine line = csv.LineAt(n);
    RowReader reader(table, line, &columns);
    if (line.SplitQuoteColumn() > 0) reader.AddProblem(SplitQuoteProblem(csv.Header(), line.SplitQuoteColumn()));
    RecordOf<Convert> record = convert(reader);
    reader.ReportNotes();
    if (reader.Failed()) {
      reader.ReportSkipped();
      continue;
    }
    records.push_back(std::move(record));
  }
  return records;
}

// The records of table `name` in `source`, or nothing when it has no such text.
// A UTF-8 byte-order mark, which some spreadsheet exports put first, is not
// part of the first column's name.
template <typename Convert>
std::optional<std::vector<RecordOf<Convert>>> ReadCSV(const TextSource& source,
                                                      std::string_view name, Convert&& convert) {
  std::optional<std::string> text = source.ReadText(name);
  if (!text) return std::nullopt;
  std::string_view body = *text;
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  return ParseTable(name, body, convert);
}

}  // namespace freecell
