/*
 * Checks the search for the first place where text stops being valid UTF-8. Valid text, the empty
 * string included, gives no offset.
 */
#include "base/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace freecell {
namespace {

struct Utf8Case {
  const char* name;
  std::string text;
  // The byte offset at which the bad sequence begins, not where it breaks off: in the Truncated
  // case one good byte comes first, so the answer is 1 although the text ends at 3.
  std::optional<std::size_t> firstInvalid;
};

class Utf8Check : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, FindsTheFirstBadByte) { EXPECT_EQ(FirstInvalidUtf8(GetParam().text), GetParam().firstInvalid); }

// BeyondUnicode and Largest sit on either side of the last code point, U+10FFFF, so they fix the
// upper limit exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Check,
    ::testing::Values(Utf8Case{"Empty", "", std::nullopt}, Utf8Case{"Ascii", "Novice", std::nullopt},
                      Utf8Case{"TwoThreeAndFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1", std::nullopt},
                      Utf8Case{"LoneFF", "ab\xFF", 2}, Utf8Case{"LoneContinuation", "\x80", 0},
                      Utf8Case{"Truncated", "x\xE2\x82", 1}, Utf8Case{"Overlong", "\xC0\xAF", 0},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", 0}, Utf8Case{"Surrogate", "\xED\xA0\x80", 0},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", 0}, Utf8Case{"Largest", "\xF4\x8F\xBF\xBF", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell
