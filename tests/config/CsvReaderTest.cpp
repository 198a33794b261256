/*
 * Checks how CSV text is split into rows and how each cell is given a type. Text goes through the
 * reader, and the resulting rows are flattened into tagged strings, so that one table of cases can
 * compare names, types and values together. Separate tests cover what a row remembers about its
 * origin: its line number, its cell count and whether a comma cut through a quoted value. Header
 * reading is tested by itself, since it returns raw names without any rows. No state is shared
 * between the tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "config/CSVReader.h"

namespace freecell {
namespace {

// Every cell of the result, row by row, as "column=kind:value" in column order.
std::vector<std::vector<std::string>> Describe(const std::vector<CsvRow>& rows) {
  std::vector<std::vector<std::string>> out;
  for (const CsvRow& row : rows) {
    std::vector<std::string> cells;
    for (const auto& [column, value] : row.Cells) {
      // The tag is needed because the printed value alone hides the type: the float 3.0 prints as
      // "3", so only "f:3" tells it from the integer "i:3".
      std::string kind = std::holds_alternative<std::int32_t>(value) ? "i"
                         : std::holds_alternative<float>(value)      ? "f"
                                                                     : "s";
      cells.push_back(column + "=" + kind + ":" + CellToText(value));
    }
    out.push_back(cells);
  }
  return out;
}

struct ReadCase {
  const char* name;
  std::string text;
  // The expected rows in the form that Describe produces; an empty list means that no row came
  // out.
  std::vector<std::vector<std::string>> rows;
};

class CsvReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, ReadsRows) { EXPECT_EQ(Describe(CSVReader::Read(GetParam().text)), GetParam().rows); }

// Typing tries integer, then float, then text: 3000000000 is above the int32 limit of 2147483647
// and becomes a float, while 1e39 is above the float range and stays text. Quotes are trimmed from
// the ends before backslashes are dropped. In QuoteBehindABackslashStays the leading quote is
// shielded by its backslash and survives, while the last one is at the end and goes, leaving "x
// with its opening quote.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReadTest,
    ::testing::Values(
        ReadCase{"Empty", "", {}},
        ReadCase{"HeaderOnly", "a,b", {}},
        ReadCase{"HeaderAndLineBreak", "a,b\n", {}},
        ReadCase{"Typed", "a,b,c\n12,1.5,x", {{"a=i:12", "b=f:1.5", "c=s:x"}}},
        ReadCase{"CrLf", "a,b\r\n1,2\r\n3,4\r\n", {{"a=i:1", "b=i:2"}, {"a=i:3", "b=i:4"}}},
        ReadCase{"LfCrIsOneBreak", "a\n\r1\n\r2", {{"a=i:1"}, {"a=i:2"}}},
        ReadCase{"LoneCr", "a\r1\r2", {{"a=i:1"}, {"a=i:2"}}},
        ReadCase{"BlankLinesSkipped", "a\n\n1\n\n\n2\n", {{"a=i:1"}, {"a=i:2"}}},
        ReadCase{"EmptyFirstCellSkipsLine", "a,b\n,5\n1,2", {{"a=i:1", "b=i:2"}}},
        ReadCase{"SpaceFirstCellKept", "a,b\n ,5", {{"a=s: ", "b=i:5"}}},
        ReadCase{"QuotedInteger", "a\n\"12\"", {{"a=i:12"}}},
        ReadCase{"QuotesOnlyStrippedAtEnds", "a\n\"\"x\"y\"\"", {{"a=s:x\"y"}}},
        ReadCase{"BackslashDropped", "a\na\\b", {{"a=s:ab"}}},
        ReadCase{"BackslashInsideNumber", "a\n1\\2", {{"a=i:12"}}},
        ReadCase{"QuoteBehindABackslashStays", "a\n\\\"x\\\"", {{"a=s:\"x"}}},
        ReadCase{"CommaInsideQuotesSplits", "a,b\n\"x,y\"", {{"a=s:x", "b=s:y"}}},
        ReadCase{"HeaderNamesUntrimmed", " a ,\"b\"\n1,2", {{" a =i:1", "\"b\"=i:2"}}},
        ReadCase{"ExtraCellsDropped", "a\n1,2,3", {{"a=i:1"}}},
        ReadCase{"ShortRowLacksColumns", "a,b,c\n1", {{"a=i:1"}}},
        ReadCase{"RepeatedColumnKeepsLast", "a,a\n1,2", {{"a=i:2"}}},
        ReadCase{"RepeatedColumnShortRowKeepsFirst", "a,b,a\n1,2", {{"a=i:1", "b=i:2"}}},
        ReadCase{"IntegerWithDecimalIsFloat", "a\n3.0", {{"a=f:3"}}},
        ReadCase{"SignsAndWhitespace", "a,b,c\n+7, -8 ,-0.5", {{"a=i:7", "b=i:-8", "c=f:-0.5"}}},
        ReadCase{"ExponentIsFloat", "a\n1e3", {{"a=f:1000"}}},
        ReadCase{"BeyondInt32IsFloat", "a\n3000000000", {{"a=f:3e+09"}}},
        ReadCase{"BeyondFloatIsText", "a\n1e39", {{"a=s:1e39"}}},
        ReadCase{"NotANumberIsText", "a,b,c\nNaN,Infinity,1.2.3", {{"a=s:NaN", "b=s:Infinity", "c=s:1.2.3"}}},
        ReadCase{"TrailingSignIsText", "a\n5-", {{"a=s:5-"}}},
        ReadCase{"DayStaysText", "a\n01/05", {{"a=s:01/05"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReaderTest, RowsRememberTheirLine) {
  std::vector<CsvRow> rows = CSVReader::Read("a\n1\n\n,x\n2\r\n3");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Line, 2);
  EXPECT_EQ(rows[1].Line, 5);
  EXPECT_EQ(rows[2].Line, 6);
}

TEST(CsvReaderTest, TwoCharacterBreaksPairOnceOnly) {
  // "\r\n\r" is a break and a break; "\n\r\n" likewise.
  std::vector<CsvRow> rows = CSVReader::Read("a\r\n\r1\n\r\n2");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Line, 3);
  EXPECT_EQ(rows[1].Line, 5);
}

TEST(CsvReaderTest, RowsTellTheirCellCountAndAQuoteACommaSplit) {
  // The first row has three columns but four cells, because the comma inside the quotes splits
  // "x,y". The split is reported by its column counted from 1, so 0 is free to mean that no quote
  // was split.
  std::vector<CsvRow> rows = CSVReader::Read("a,b,c\n1,\"x,y\",3\n\"1\",\"2\"\n\"x,y,z,w\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].CellCount, 4u);
  EXPECT_EQ(rows[0].SplitQuoteColumn, 2);
  EXPECT_EQ(rows[1].CellCount, 2u);
  EXPECT_EQ(rows[1].SplitQuoteColumn, 0) << "quotes closed in their own cells";
  EXPECT_EQ(rows[2].SplitQuoteColumn, 0) << "a quote nothing closes splits nothing";
}

TEST(CsvReaderTest, HeaderIsTheFirstLine) {
  // Header names keep their spaces and quotes, so a converter has to ask for a column exactly as
  // the sheet writes it.
  EXPECT_EQ(CSVReader::ReadHeader("Id, Title,\"x\"\r\n1,2"),
            (std::vector<std::string>{"Id", " Title", "\"x\""}));
  EXPECT_EQ(CSVReader::ReadHeader("Id"), (std::vector<std::string>{"Id"}));
  EXPECT_EQ(CSVReader::ReadHeader("Id\n\rTitle"), (std::vector<std::string>{"Id"}));
  // Empty text gives one empty name and not an empty list.
  EXPECT_EQ(CSVReader::ReadHeader(""), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace freecell
