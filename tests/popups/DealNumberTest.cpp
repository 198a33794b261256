// Reading the deal-number field: digits only, held to 1..highest without
// ever overflowing, and the prompt's numbers.
#include <gtest/gtest.h>

#include "popups/select/DealNumber.h"

namespace freecell::popups {
namespace {

TEST(DealNumberTest, TheTextIsReadWithACeilingAtTheHighestDeal) {
  // A number out of range is moved to the nearest bound and flagged: "0" gives 1 and "20000" gives
  // 10000, both with inRange false. Skipped characters leave the digits joined, so "-4.2" is 42,
  // with neither sign nor decimal point.
  const struct {
    const char* name;
    const char* text;
    int highest;
    int value;
    bool inRange;
  } cases[] = {
      {"a deal", "4242", 10000, 4242, true},
      {"the highest", "10000", 10000, 10000, true},
      {"past the highest", "20000", 10000, 10000, false},
      {"zero", "0", 10000, 1, false},
      {"leading zeros", "0042", 10000, 42, true},
      {"more digits than any integer holds", "123456789012345678901234567890", 10000, 10000, false},
      {"other characters are skipped", "-4.2", 10000, 42, true},
      {"a table smaller than its setting", "500", 300, 300, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto number = ReadDealNumber(c.text, c.highest);
    // Stops before an empty result is dereferenced.
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(number->Value, c.value);
    EXPECT_EQ(number->InRange, c.inRange);
  }
}

// No digits is a different answer from zero: "0" gives 1 out of range, while "abc" gives no value
// at all.
TEST(DealNumberTest, NoDigitReadsAsNothing) {
  EXPECT_FALSE(ReadDealNumber("", 10000).has_value());
  EXPECT_FALSE(ReadDealNumber("abc", 10000).has_value());
}

TEST(DealNumberTest, ThePromptShowsTheRangeInYellow) {
  // Thousands are parted by a dot, so 10000 reads 10.000 while 250 stays as it is.
  EXPECT_EQ(DealNumberPrompt(10000),
            "Enter a game number from <color=#F7FF00>1</color> to <color=#F7FF00>10.000</color>");
  EXPECT_EQ(DealNumberPrompt(250), "Enter a game number from <color=#F7FF00>1</color> to <color=#F7FF00>250</color>");
}

}  // namespace
}  // namespace freecell::popups
