/*
 * Pins the board's text and capacity helpers with fixed input and output pairs.
 */
#include "board/layout/Labels.h"

#include <gtest/gtest.h>

namespace freecell::board {
namespace {

TEST(LabelsTest, EmptyColumnCapacity) {
  struct {
    // The rows fit (f + 1) * 2^(e - 1), capped at 13 and 0 when e is 0: f 2, e 2 gives 3 * 2 = 6,
    // while f 0, e 8 gives 128, cut to 13.
    int f, e, expected;
  } cases[] = {{2, 2, 6}, {4, 3, 13}, {4, 0, 0}, {0, 1, 1}, {3, 1, 4}, {0, 8, 13}};
  for (auto c : cases) EXPECT_EQ(EmptyColumnCapacity(c.f, c.e), c.expected) << c.f << "," << c.e;
}

TEST(LabelsTest, Formats) {
  EXPECT_EQ(FormatThousands(0), "0");
  EXPECT_EQ(FormatThousands(999), "999");
  EXPECT_EQ(FormatThousands(1000), "1,000");
  EXPECT_EQ(FormatThousands(-1234567), "-1,234,567");
  EXPECT_EQ(FormatClock(0), "00:00");
  EXPECT_EQ(FormatClock(61.9), "01:01");
  EXPECT_EQ(FormatClock(3599.5), "59:59");
  EXPECT_EQ(FormatClock(3600), "00:00");  // hours are not shown
}

}  // namespace
}  // namespace freecell::board
