#pragma once
// The vertical distance between the cards of a column. Each kind of card has
// a designed share of the card height (a blocked card shows less of itself
// than one that can move); a column spreads out from there while the room
// below allows, up to a readable cap, and closes up as it lengthens, never
// below the floor at which the corner rank still shows. A column of the
// longest kind always fits (the card size is chosen for it).

#include "board/layout/BoardGeometry.h"

namespace freecell {
class SettingConfigManager;
}

namespace freecell::board {

enum class SpacingCategory { Close, CanMove, CantMove };

struct SpacingShares {  // of the card height, at the designed spread
  float Close = 0, CantMove = 0, CanMove = 0;
};

// The tuning table's spacing, as shares of the designed card it was set for.
SpacingShares PortraitSpacingOf(const SettingConfigManager& tuning);
SpacingShares LandscapeSpacingOf(const SettingConfigManager& tuning);

struct SpacingInput {
  SpacingCategory category = SpacingCategory::CanMove;
  float cardHeight = 0;  // layout units
  float columnRoom = 0;  // from the top of the column's first card to where its last must end
  int count = 0;         // cards in the column (0 before the first count: the designed spread)
};

// How far a column may spread beyond its designed spacing when there is room.
inline constexpr float kSpacingGrowCap = 1.9f;

// Whole layout units.
int CardSpacing(const SpacingInput& in, const SpacingShares& shares, float floorShare);

}  // namespace freecell::board
