// The tuning sheet's own rules: values that do not read, unknown, repeated
// and absent settings.

#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "config/SettingSheet.h"
#include "config/TableReader.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

// Google Test builds a new fixture for each test, so what one sheet changes in the config cannot
// leak into the next test.
class SettingSheetTest : public ::testing::Test {
 protected:
  void Apply(std::string_view text) {
    ApplySettingRows("SettingConfig.csv", ParseTable("SettingConfig.csv", text, ToSettingRow), config_);
  }
  ConfigManager config_;
  LogCapture log_;
};

TEST_F(SettingSheetTest, UnreadableValueKeepsTheBuiltInOne) {
  // Remembered before the sheet is applied, so the test does not depend on the built-in number.
  const float before = config_.SettingConfig.TimeMoveCard;
  Apply("Name,Value\nTimeMoveCard,fast\nCardSizePotrait,wide\nblockCardColor,#12345\nMaxLevelUser,2.5");
  EXPECT_FLOAT_EQ(config_.SettingConfig.TimeMoveCard, before);
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "SettingConfig.csv line 2: column \"Value\" of \"TimeMoveCard\" holds "
                            "\"fast\", which is not a number"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "line 3: column \"Value\" of \"CardSizePotrait\""));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "line 4: column \"Value\" of \"blockCardColor\""));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"2.5\", which is not a whole number"));
}

TEST_F(SettingSheetTest, UnknownRepeatedAndAbsentSettingsAreWarned) {
  Apply("Name,Value\nTimeMoveCrad,0.2\nTimeMoveCard,0.2\nTimeMoveCard,0.9\nMaxGoalCanPick");
  EXPECT_FLOAT_EQ(config_.SettingConfig.TimeMoveCard, 0.2f);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "line 2: unknown setting \"TimeMoveCrad\""));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "line 4: setting \"TimeMoveCard\" is repeated"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "line 5: column \"Value\" is missing; row skipped"));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "has no setting \"TimeWaitNextAutoHint\""));
}

struct SizeCase {
  std::string text;
  std::optional<Vec2> size;
};

TEST(SettingValueTest, Sizes) {
  // An upper-case X, fractions and spaces are accepted; a missing side, a negative one or a third
  // one gives no size.
  const SizeCase cases[] = {{"126x176", Vec2{126, 176}}, {"118.5X166", Vec2{118.5f, 166}},
                            {" 10 x 20 ", Vec2{10, 20}}, {"126", std::nullopt},
                            {"x176", std::nullopt},       {"-1x5", std::nullopt},
                            {"1x2x3", std::nullopt}};
  for (const SizeCase& c : cases) EXPECT_EQ(ParseSize(c.text), c.size) << c.text;
}

TEST(SettingValueTest, Colours) {
  EXPECT_EQ(ParseColor("#FF8000"), (Color{255, 128, 0, 255}));
  // The optional fourth pair is the alpha: hex 40 is 64. With six digits the alpha is 255.
  EXPECT_EQ(ParseColor("#ff800040"), (Color{255, 128, 0, 64}));
  for (const char* bad : {"FF8000", "#FF80", "#GG8000", "#FF8000FF00", ""}) {
    EXPECT_EQ(ParseColor(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace freecell
