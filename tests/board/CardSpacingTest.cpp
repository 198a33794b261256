#include "board/layout/CardSpacing.h"

#include <gtest/gtest.h>

#include "config/SettingConfigManager.h"

namespace freecell::board {
namespace {

constexpr float kFloor = BoardStyle{}.SpacingFloorShare;

struct SpacingCase {
  const char* what;
  SpacingCategory category;
  int count;
  float room;
  int expected;
};

// On the designed portrait card (176 high) with the tuning table's values:
// a movable card 60, a blocked one 44, a closed one 30 at the designed spread.
TEST(CardSpacingTest, ColumnsSpreadWithTheRoomUpToACapAndCloseUpAsTheyLengthen) {
  const SpacingShares shares = PortraitSpacingOf(SettingConfigManager{});
  const auto Can = SpacingCategory::CanMove, Cant = SpacingCategory::CantMove, Close = SpacingCategory::Close;
  const SpacingCase cases[] = {
      {"not yet counted: the designed spacing", Can, 0, 1360, 60},
      {"a lone card: the designed spacing", Can, 1, 1360, 60},
      {"a dealt column spreads to the cap", Can, 7, 1360, 114},
      {"a blocked card spreads alike", Cant, 7, 1360, 83},
      {"a closed card too", Close, 7, 1360, 57},
      {"a long column closes up to fit", Can, 19, 1000, 45},
      {"its blocked cards closer still", Cant, 19, 1000, 33},
      {"never closer than the corner rank needs", Cant, 40, 800, static_cast<int>(kFloor * 176)},
  };
  for (const SpacingCase& c : cases) {
    SpacingInput in;
    in.category = c.category;
    in.cardHeight = 176;
    in.columnRoom = c.room;
    in.count = c.count;
    EXPECT_EQ(CardSpacing(in, shares, kFloor), c.expected) << c.what;
  }
}

// Whatever the card size and room, a column of movable cards ends inside its
// room unless the floor forbids it.
TEST(CardSpacingTest, AColumnFitsItsRoom) {
  const SpacingShares shares = LandscapeSpacingOf(SettingConfigManager{});
  for (float h : {150.0f, 208.0f, 250.0f}) {
    for (float room : {3.88f * 250, 1000.0f, 1400.0f}) {
      for (int count = 2; count <= 19; ++count) {
        SpacingInput in;
        in.cardHeight = h;
        in.columnRoom = room;
        in.count = count;
        const int p = CardSpacing(in, shares, kFloor);
        const bool floored = p <= static_cast<int>(kFloor * h);
        if (!floored) {
          EXPECT_LE(h + (count - 1) * p, room) << h << " " << room << " " << count;
        }
        EXPECT_LE(p, static_cast<int>(shares.CanMove * h * kSpacingGrowCap) + 1);
      }
    }
  }
}

}  // namespace
}  // namespace freecell::board
