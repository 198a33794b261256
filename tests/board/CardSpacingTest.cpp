#include "board/layout/CardSpacing.h"

#include <gtest/gtest.h>

#include "config/SettingConfigManager.h"

namespace freecell::board {
namespace {

using Tuning = SettingConfigManager;

struct SpacingCase {
  const char* what;
  SpacingCategory category;
  bool scaled;
  BoardOrientation orientation;
  bool squarish;
  int openCount;
  float boardHeight;
  int expected;
};

TEST(CardSpacingTest, Rules) {
  Tuning t;
  t.PaddingTopCardCanMoveNormalLandscape = 52;
  t.PaddingTopCardCloseNormalLandscape = 40;
  t.PaddingTopCardCanMoveNormalLandscape4x3 = 56;
  const auto P = BoardOrientation::Portrait;
  const auto L = BoardOrientation::Landscape;
  const auto Close = SpacingCategory::Close, Can = SpacingCategory::CanMove,
             Cant = SpacingCategory::CantMove;
  const SpacingCase cases[] = {
      {"portrait can-move", Can, false, P, false, 30, 100, t.PaddingTopCardCanMoveNormal},
      {"portrait can-move ignores scaled", Can, true, P, false, 5, 900, t.PaddingTopCardCanMoveNormal},
      {"portrait blocked", Cant, false, P, true, 5, 900, t.PaddingTopCardCantMoveNormal},
      {"portrait blocked scaled", Cant, true, P, false, 5, 900, t.PaddingTopCardCantMoveScaled},
      {"portrait closed scaled", Close, true, P, false, 5, 900, t.PaddingTopCardCloseScaled},
      {"landscape 20 open on 1080", Can, false, L, false, 20, 1080, 45},
      {"landscape few cards keep base", Can, false, L, false, 4, 1080, 52},
      {"landscape truncates", Can, false, L, false, 19, 860, 35},
      {"landscape floor", Cant, false, L, false, 52, 400, 10},
      {"landscape not yet counted", Can, false, L, false, 0, 400, 52},
      {"landscape 4x3 one base for all", Cant, false, L, true, 3, 1220, 56},
      {"landscape closed below m", Close, false, L, false, 13, 860, 40},
      {"landscape closed above m", Close, false, L, false, 15, 860, 30},
      {"landscape closed floor", Close, false, L, false, 40, 860, 10},
  };
  for (const auto& c : cases) {
    SpacingInput in;
    in.category = c.category;
    in.scaled = c.scaled;
    in.orientation = c.orientation;
    in.squarish = c.squarish;
    in.landscapeBase4x3 = t.PaddingTopCardCanMoveNormalLandscape4x3;
    in.maxCardAutoScale = 13;
    in.openCount = c.openCount;
    in.boardHeight = c.boardHeight;
    EXPECT_EQ(CardSpacing(in, PortraitSpacingOf(t), LandscapeSpacingOf(t)), c.expected) << c.what;
  }
}

TEST(CardSpacingTest, MaxCardAutoScaleByAspect) {
  EXPECT_EQ(PickMaxCardAutoScale(4.f / 3.f, 1, 2, 3), 1);
  EXPECT_EQ(PickMaxCardAutoScale(1.35f, 1, 2, 3), 1);
  EXPECT_EQ(PickMaxCardAutoScale(1.5f, 1, 2, 3), 2);
  EXPECT_EQ(PickMaxCardAutoScale(16.f / 9.f, 1, 2, 3), 3);
}

}  // namespace
}  // namespace freecell::board
