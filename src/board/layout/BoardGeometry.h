#pragma once
// Where everything of the board sits, in layout units: the canvas a screen
// shape gets, and in each orientation the bars, the free cells and
// foundations, and the eight columns. Pure arithmetic: the screen reads
// these numbers and the tests pin them for every screen shape.
//
// Coordinates: origin at the canvas' top-left corner, x to the right, y down
// (a Rect's MaxY() is its bottom edge).

#include <array>

#include "base/Geometry.h"

namespace freecell::board {

enum class BoardOrientation { Portrait, Landscape };
enum class CellSide { Left, Right };  // where the free cells sit

// Reference rectangles; a screen shows the whole of its orientation's one
// ("expand"): a longer screen gains length, a squarer one gains width.
inline constexpr Vec2 kReferencePortrait{1080, 1920};
inline constexpr Vec2 kReferenceLandscape{1920, 1080};

Vec2 CanvasSize(int screenWidth, int screenHeight);
inline BoardOrientation OrientationOf(int screenWidth, int screenHeight) {
  return screenWidth > screenHeight ? BoardOrientation::Landscape : BoardOrientation::Portrait;
}

// The screen's long side over its short side (always >= 1).
float ScreenAspect(int screenWidth, int screenHeight);
// True on exactly 4:3 and 3:2 screens, which get their own landscape sizes.
bool IsSquarishAspect(float aspect);

// Designed geometry of the two layouts.
struct BoardStyle {
  float TopBarPotrait = 130;
  float BottomBarPotrait = 200;
  float TopBarLandscape = 84;
  float BottomBarLandscape = 110;
  float RowGapPotrait = 18;      // between the bars, the cell row and the columns
  float ColumnGapMin = 8;        // between columns, and at the screen edges
  float ColumnGapMax = 28;       // spare width beyond this margin goes to the sides
  float SideGapLandscape = 10;   // between stacked cells of a side column
  float SideMarginLandscape = 24;  // side column to columns, and the least from a screen edge
  float ColumnTopGapLandscape = 12;
  float ColumnFootGap = 8;       // the last card of a full column stops this far above the bar
  float CardAspect = 176.0f / 126.0f;  // height over width, poker proportions
  // The closest two cards of a column may lie, as a share of the card height:
  // the rank in the corner still shows. A column of kLongestColumn cards at
  // this spacing always fits, which bounds how large the cards may grow.
  float SpacingFloorShare = 0.16f;
};

// The longest column play can build: seven dealt cards under a run of twelve.
inline constexpr int kLongestColumn = 19;

inline constexpr int kColumnCount = 8;
inline constexpr int kCellCount = 4;

struct BoardGeometry {
  BoardOrientation orientation = BoardOrientation::Portrait;
  Vec2 canvas;
  Vec2 card;
  Rect topBar, bottomBar;
  Rect playArea;  // the board between the bars; its height drives the landscape spacing
  // Designed containers: RectFoundation (left group / left side column) and
  // RectEmptySlot (right group / right side column). The cells are the four
  // places inside each, in order.
  std::array<Rect, kCellCount> foundationGroup;
  std::array<Rect, kCellCount> emptySlotGroup;
  std::array<Rect, kColumnCount> columns;  // full column height, first card at the top
  float columnRoom = 0;  // how tall a column may grow, first card's top to last card's foot
  Vec2 dealStart;  // where dealt cards fly from
};

// The largest card for the canvas: in portrait the eight columns fill the
// width; in landscape (and on squarer tablets of either orientation) the
// height decides, through the side columns of four places and the longest
// column, unless the width runs out first.
Vec2 FitCardSize(Vec2 canvas, BoardOrientation orientation, const BoardStyle& style);

BoardGeometry ComputeBoardGeometry(Vec2 canvas, Vec2 card, float aspect, const BoardStyle& style);
// The layout of one orientation on any canvas (a layout shown before the
// screen has turned still fits where it is).
BoardGeometry ComputeBoardGeometry(Vec2 canvas, Vec2 card, float aspect, const BoardStyle& style,
                                   BoardOrientation orientation);

}  // namespace freecell::board
