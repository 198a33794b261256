// The table the converters read rows from: its lines and look-ups, the quick
// typing of plain decimals, and the row readers' short cuts, each held to the
// general reading rules they stand in for.
#include "config/CsvTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "config/CellReaders.h"
#include "config/InvariantNumber.h"
#include "config/TableReader.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

struct PieceCase {
  const char* name;
  std::string text;
  std::size_t line;
  const char* column;
  std::optional<std::string> piece;
};

class CsvTablePieceTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(CsvTablePieceTest, FindsThePiece) {
  const PieceCase& c = GetParam();
  const CsvTable table(c.text);
  ASSERT_LT(c.line, table.LineCount());
  const std::optional<std::string_view> piece = table.LineAt(c.line).Piece(c.column);
  EXPECT_EQ(piece ? std::optional<std::string>(std::string(*piece)) : std::nullopt, c.piece);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTablePieceTest,
    ::testing::Values(PieceCase{"First", "a,b\n1,2", 0, "a", "1"},
                      PieceCase{"Second", "a,b\n1,2", 0, "b", "2"},
                      PieceCase{"Unknown", "a,b\n1,2", 0, "c", std::nullopt},
                      PieceCase{"RawQuotesAndBackslashes", "a\n\"x\\y\"", 0, "a", "\"x\\y\""},
                      PieceCase{"ShortLine", "a,b,c\n1", 0, "c", std::nullopt},
                      PieceCase{"EmptyPieceIsThere", "a,b\n1,", 0, "b", ""},
                      PieceCase{"RepeatedNameTakesTheLast", "a,a\n1,2", 0, "a", "2"},
                      PieceCase{"RepeatedNameOnAShortLine", "a,b,a\n1,2", 0, "a", "1"},
                      PieceCase{"NamesUntrimmed", " a ,a\n1,2", 0, " a ", "1"},
                      PieceCase{"SameLengthNames", "ab,ba,aa\n1,2,3", 0, "ba", "2"},
                      PieceCase{"SkippedLinesDoNotCount", "a\n\n,x\n5", 0, "a", "5"},
                      PieceCase{"LaterLine", "a\r\n1\r\n2", 1, "a", "2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvTableTest, LinesKeepTheirNumbersCountsAndSplitQuotes) {
  const CsvTable table("a,b,c\n1,\"x,y\",3\n\n,skipped\n\"1\",\"2\"\n");
  ASSERT_EQ(table.LineCount(), 2u);
  EXPECT_EQ(table.Header(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(table.LineAt(0).Line(), 2);
  EXPECT_EQ(table.LineAt(0).CellCount(), 4u);
  EXPECT_EQ(table.LineAt(0).SplitQuoteColumn(), 2);
  EXPECT_EQ(table.LineAt(1).Line(), 5);
  EXPECT_EQ(table.LineAt(1).CellCount(), 2u);
  EXPECT_EQ(table.LineAt(1).SplitQuoteColumn(), 0);
}

// What the general reader makes of a cell: an integer, else a float, else text.
CsvValue GeneralTyping(const std::string& text) {
  if (std::optional<std::int32_t> integer = ParseInt32(text, kIntegerStyle)) return *integer;
  if (std::optional<float> real = ParseFloat32(text, kFloatStyle)) return *real;
  return text;
}

// Equal, and floats equal to the bit (so -0 is not 0).
bool SameCell(const CsvValue& a, const CsvValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

class PlainDecimalTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PlainDecimalTest, TypesAsTheGeneralReaderDoes) {
  const std::string text = GetParam();
  EXPECT_TRUE(SameCell(CSVReader::TypeCell(text), GeneralTyping(text))) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainDecimalTest,
                         ::testing::Values("0", "-0", "+5", "007", "-12", "999999999", "-999999999", "1000000000",
                                           "2147483647", "-2147483648", "2147483648", "99999999999", "0.1", "-0.0",
                                           "+0.5", "3.0", "5.728", "-0.332", "99.219", "0.30000001", "16777217.0",
                                           "123456789012.345", "1234567890123456.5", "0.000000000000001",
                                           "3.4028235", "340282350000000000000000000000000000000.0",
                                           "5.", ".5", "-", "+", "1.5e3", "1,000", " 7", "7 ", "1.2.3", "x"));

struct Cells {
  std::int32_t integer;
  float real;
};

// Each cell read as a whole number and as a number through the table reader
// (typed once, the short cuts taken where they apply) and through the rules
// they stand for: the cell written back as text and that text read again.
// No case holds a comma: it would end the cell.
class RowReaderShortCutTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RowReaderShortCutTest, ReadsAndNotesAsTheTextRoadDoes) {
  const std::string cell = GetParam();
  const CsvValue typed = CSVReader::TypeCell(cell);
  const std::string asText = CellToText(typed);
  const bool intNote = !ParseInt32(asText, kAnyStyle).has_value();
  const bool floatNote = !ParseFloat32(asText, kAnyStyle).has_value();

  LogCapture log;
  const std::string text = "i,f\n" + cell + "," + cell;
  const std::vector<Cells> read = ParseTable("T.csv", text, [](RowReader& row) {
    return Cells{row.Int("i"), row.Float("f")};
  });
  ASSERT_EQ(read.size(), 1u) << cell;
  EXPECT_EQ(read[0].integer, parseJsonInt(typed)) << cell;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(read[0].real), std::bit_cast<std::uint32_t>(parseJsonFloat(typed))) << cell;
  EXPECT_EQ(log.Contains("column \"i\""), intNote) << cell;
  EXPECT_EQ(log.Contains("column \"f\""), floatNote) << cell;
}

INSTANTIATE_TEST_SUITE_P(Cases, RowReaderShortCutTest,
                         ::testing::Values("12", "-7", "0", "-0", "3.0", "3.5", "-0.0", "0.1", "99.219", "2147483647",
                                           "2147483648", "-2147483649", "16777217", "123456789", "1e10", "1e-40",
                                           "1e-45", "3.4e38", "(7)", "7-", "abc", "\"12\"", "1\\2",
                                           "NaN"));

TEST(CsvTableTest, ACacheOfColumnsFollowsAConverterThatAsksInAnotherOrder) {
  // Odd rows ask "a" then "b", even rows the other way round, and the last
  // row is short: every answer must be that row's own.
  const std::string text = "a,b,a\n1,2,3\n4,5,6\n7,8\n";
  int row = 0;
  const std::vector<std::pair<std::int32_t, std::int32_t>> read =
      ParseTable("T.csv", text, [&row](RowReader& r) {
        ++row;
        if (row % 2 == 1) {
          const std::int32_t a = r.Int("a");
          return std::pair{a, r.Int("b")};
        }
        const std::int32_t b = r.Int("b");
        return std::pair{r.Int("a"), b};
      });
  EXPECT_EQ(read, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 2}, {6, 5}, {7, 8}}));
}

}  // namespace
}  // namespace freecell
