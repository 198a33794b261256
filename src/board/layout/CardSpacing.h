#pragma once
// The vertical distance between the cards of a column, by card state,
// orientation and how many cards the column holds.

#include "board/layout/BoardGeometry.h"

namespace freecell {
class SettingConfigManager;
}

namespace freecell::board {

enum class SpacingCategory { Close, CanMove, CantMove };

struct SpacingValues {  // one orientation's table values
  int CloseNormal = 0, CloseScaled = 0, CantMoveNormal = 0, CantMoveScaled = 0, CanMoveNormal = 0;
};

// The tuning table's values of each orientation.
SpacingValues PortraitSpacingOf(const SettingConfigManager& tuning);
SpacingValues LandscapeSpacingOf(const SettingConfigManager& tuning);

struct SpacingInput {
  SpacingCategory category = SpacingCategory::CanMove;
  bool scaled = false;
  BoardOrientation orientation = BoardOrientation::Portrait;
  bool squarish = false;        // 4:3 or 3:2 screen
  int landscapeBase4x3 = 0;     // PaddingTopCardCanMoveNormalLandscape4x3
  int maxCardAutoScale = 0;     // m
  int openCount = 0;            // k as last told (0 before the first count)
  float boardHeight = 0;        // playArea height
};

int CardSpacing(const SpacingInput& in, const SpacingValues& portrait, const SpacingValues& landscape);

// Picks MaxCardAutoScale_4x3/_3x2/_2x1 by the view's width over height.
int PickMaxCardAutoScale(float aspect, int for4x3, int for3x2, int for2x1);

}  // namespace freecell::board
