/*
 * Checks how the text of a table cell becomes an int, a float or a string, and how numbers are
 * parsed and written underneath. The parameterised cases first type the text as a CSV cell and
 * then pass it to a reader, so a change in either step can break them. The readers have no error
 * result: text they cannot use reads as 0. The number parser is also called directly with a style,
 * where a refusal shows as an empty optional instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/CellReaders.h"
#include "config/InvariantNumber.h"

namespace freecell {
namespace {

// Cells as the CSV reader would type them, so each case also crosses the
// text -> typed cell -> reader path.
CsvValue Cell(const std::string& text) { return CSVReader::TypeCell(text); }

struct IntCase {
  std::string text;
  std::int32_t expected;
};

class IntReaderTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntReaderTest, Reads) { EXPECT_EQ(parseJsonInt(Cell(GetParam().text)), GetParam().expected); }

// A decimal or exponent is accepted if the value is whole: 1.5e1 is 15, but 1.25e1 is 12.5 and
// reads as 0. A trailing minus or parentheses negate, while "(-7)" has two signs and is refused.
// One past either end of the range gives 0, not a wrapped or clamped number. The lowest int is
// written as a subtraction because 2147483648 alone does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, IntReaderTest,
                         ::testing::Values(IntCase{"12", 12}, IntCase{"\"12\"", 12},
                                           IntCase{"3.0", 3}, IntCase{"3.00", 3},
                                           IntCase{"3.5", 0}, IntCase{"abc", 0}, IntCase{"", 0},
                                           IntCase{" 42 ", 42}, IntCase{"-7", -7},
                                           IntCase{"7-", -7}, IntCase{"(7)", -7},
                                           IntCase{"1e3", 1000}, IntCase{"1.5e1", 15},
                                           IntCase{"1.25e1", 0}, IntCase{"2147483647", 2147483647},
                                           IntCase{"-2147483648", -2147483647 - 1},
                                           IntCase{"2147483648", 0}, IntCase{"1e10", 0},
                                           IntCase{"0e999999", 0}, IntCase{"(-7)", 0}));

struct FloatCase {
  std::string text;
  float expected;
};

class FloatReaderTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatReaderTest, Reads) {
  EXPECT_FLOAT_EQ(parseJsonFloat(Cell(GetParam().text)), GetParam().expected);
}

// 1e39 is above the largest float, about 3.4e38, and gives 0 rather than infinity. 1e-50 is below
// the smallest one and rounds to 0. NaN must not get through, as it would spoil later arithmetic
// and comparisons.
INSTANTIATE_TEST_SUITE_P(Cases, FloatReaderTest,
                         ::testing::Values(FloatCase{"0.95", 0.95f}, FloatCase{"12", 12.0f},
                                           FloatCase{"-0.2", -0.2f}, FloatCase{".5", 0.5f},
                                           FloatCase{"5.", 5.0f}, FloatCase{"2.5e-1", 0.25f},
                                           FloatCase{"(1.5)", -1.5f}, FloatCase{"1.5-", -1.5f},
                                           FloatCase{"abc", 0.0f}, FloatCase{"", 0.0f},
                                           FloatCase{"1e39", 0.0f}, FloatCase{"1e-50", 0.0f},
                                           FloatCase{"NaN", 0.0f}));

// Cells typed as numbers must come back as the text they had, so 0.1 may not turn into
// 0.100000001. The last cell is a, backslash, b: the backslash is dropped.
TEST(CellReadersTest, TextOfEachKind) {
  EXPECT_EQ(parseJsonString(Cell("Map_12")), "Map_12");
  EXPECT_EQ(parseJsonString(Cell("12")), "12");
  EXPECT_EQ(parseJsonString(Cell("0.1")), "0.1");
  EXPECT_EQ(parseJsonString(Cell("a\\b")), "ab");
}

// Invariant rules the CSV cells cannot show (a comma always splits a cell).
TEST(InvariantNumberTest, ThousandsSeparators) {
  EXPECT_EQ(ParseInt32("1,000", kAnyStyle), 1000);
  // The separator is a matter of style: the integer style refuses what the any style reads as
  // 1000. Even there a comma needs a digit before it.
  EXPECT_EQ(ParseInt32("1,000", kIntegerStyle), std::nullopt);
  EXPECT_EQ(ParseInt32(",1", kAnyStyle), std::nullopt);
  EXPECT_EQ(ParseFloat32("1,234.5", kAnyStyle), 1234.5f);
}

TEST(InvariantNumberTest, FloatsRoundCorrectlyFromLongDigitStrings) {
  EXPECT_EQ(ParseFloat32("0.1000000000000000000000000000000000000000000000000000000000000000001",
                         kFloatStyle),
            0.1f);
  // This is exactly the largest float, so it must still parse.
  EXPECT_EQ(ParseFloat32("340282346638528859811704183484516925440", kFloatStyle),
            3.40282347e38f);
  // This is halfway between the largest float and 2^128. Ties round to the even side, which is
  // 2^128 and out of range, so it is the smallest text that must fail.
  EXPECT_EQ(ParseFloat32("340282356779733661637539395458142568448", kFloatStyle), std::nullopt);
}

TEST(InvariantNumberTest, Formats) {
  EXPECT_EQ(FormatFloat(3.0f), "3");
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(FormatPlainDecimal(120.0f), "120");
  EXPECT_EQ(FormatPlainDecimal(2.5f), "2.5");
  // A general float format may switch to 1e+06 here; the plain one keeps all digits.
  EXPECT_EQ(FormatPlainDecimal(1e6f), "1000000");
}

}  // namespace
}  // namespace freecell
