/*
 * Checks the conversion between calendar dates and tick counts in both directions, and the month
 * arithmetic, including what bad input gives.
 */
#include "model/Date.h"

#include <gtest/gtest.h>

namespace freecell {
namespace {

struct TickCase {
  Date date;
  std::int64_t ticks;
};

// Tick counts as the stored calendar writes them (days since 1 January 1).
class DateTicksTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(DateTicksTest, ConvertsBothWays) {
  EXPECT_EQ(DateToTicks(GetParam().date), GetParam().ticks);
  EXPECT_EQ(DateFromTicks(GetParam().ticks), GetParam().date);
}

// 1 January 2000 lies 730,119 days after the first day, so its count is 730,119 times
// kTicksPerDay.
INSTANTIATE_TEST_SUITE_P(KnownDays, DateTicksTest,
                         ::testing::Values(TickCase{{1, 1, 1}, 0}, TickCase{{1, 1, 2}, kTicksPerDay},
                                           TickCase{{2000, 1, 1}, 630822816000000000LL},
                                           TickCase{{2024, 2, 29}, 638447616000000000LL}));

TEST(DateTest, TimeOfDayIsDroppedAndBadTicksGiveTheFirstDay) {
  EXPECT_EQ(DateFromTicks(kTicksPerDay * 2 + 12345), (Date{1, 1, 3}));
  EXPECT_EQ(DateFromTicks(-5), Date{});
  EXPECT_EQ(DateFromTicks(INT64_MAX), Date{});
  // A date that does not exist gives 0, the same count as 1 January of year 1, so 0 alone does not
  // prove a valid date.
  EXPECT_EQ(DateToTicks({2023, 2, 29}), 0);
  EXPECT_EQ(DateToTicks({0, 0, 0}), 0);
}

TEST(DateTest, MonthLengthsAndPreviousMonth) {
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DaysInMonth(2023, 12), 31);
  EXPECT_EQ(DaysInMonth(2023, 13), 0);
  // The result is the first of the month, whatever the day was.
  EXPECT_EQ(PreviousMonth({2024, 1, 15}), (Date{2023, 12, 1}));
  EXPECT_EQ(PreviousMonth({2024, 7, 15}), (Date{2024, 6, 1}));
}

}  // namespace
}  // namespace freecell
