/*
 * Turns a screen size into a board layout in three steps: CanvasSize sets the layout units,
 * FitCardSize finds the largest card for that canvas, and ComputeBoardGeometry places the
 * rectangles for that card. No state is kept, so the caller carries canvas and card from step to
 * step. The last step takes the card as given and does not check that it fits, so the gaps and
 * margins it uses must stay in step with those FitCardSize subtracts.
 */
#include "board/layout/BoardGeometry.h"

#include <algorithm>
#include <cmath>

namespace freecell::board {

namespace {
constexpr float kAspect4x3 = 4.0f / 3.0f;
constexpr float kAspect3x2 = 1.5f;
}  // namespace

Vec2 CanvasSize(int screenWidth, int screenHeight) {
  const Vec2 ref = OrientationOf(screenWidth, screenHeight) == BoardOrientation::Landscape
                       ? kReferenceLandscape
                       : kReferencePortrait;
  // A screen without area gets the plain reference, which also keeps a zero scale out of the
  // divisions below.
  if (screenWidth <= 0 || screenHeight <= 0) return ref;
  // The smaller ratio keeps the whole reference in view: 1536x2048 gives min(1.422, 1.067), so the
  // canvas is 1440x1920, wider than the reference and just as tall.
  const float scale = std::min(screenWidth / ref.x, screenHeight / ref.y);
  // Whole units: the reference side stays exact, the other is rounded.
  return {std::round(screenWidth / scale), std::round(screenHeight / scale)};
}

float ScreenAspect(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
  const float a = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  return a > 1.0f ? a : 1.0f / a;
}

// The comparison is exact: 1024x768 divides to the same float as the constant, while 1366x1024
// gives about 1.334 and does not count.
bool IsSquarishAspect(float aspect) { return aspect == kAspect4x3 || aspect == kAspect3x2; }

namespace {

BoardGeometry PortraitGeometry(Vec2 canvas, Vec2 card, const BoardStyle& st) {
  BoardGeometry g;
  g.orientation = BoardOrientation::Portrait;
  g.canvas = canvas;
  g.card = card;
  g.topBar = {0, 0, canvas.x, st.TopBarPotrait};
  g.bottomBar = {0, canvas.y - st.BottomBarPotrait, canvas.x, st.BottomBarPotrait};
  g.playArea = {0, g.topBar.MaxY(), canvas.x, g.bottomBar.y - g.topBar.MaxY()};

  // Cells and columns share one grid of eight places across the screen.
  const float spare = canvas.x - kColumnCount * card.x;
  // Nine gaps share the spare width, seven between columns and one at each edge: cards 126 wide on
  // 1080 leave 72, so 8 each.
  const float gap = std::clamp(spare / (kColumnCount + 1), st.ColumnGapMin, st.ColumnGapMax);
  const float gridW = kColumnCount * card.x + (kColumnCount - 1) * gap;
  const float x0 = (canvas.x - gridW) / 2;
  auto placeX = [&](int i) { return x0 + i * (card.x + gap); };

  const float rowY = g.topBar.MaxY() + st.RowGapPotrait;
  for (int i = 0; i < kCellCount; ++i) {
    g.foundationGroup[i] = {placeX(i), rowY, card.x, card.y};
    g.emptySlotGroup[i] = {placeX(kCellCount + i), rowY, card.x, card.y};
  }
  // These two gaps and the one above the cell row are the three that FitCardSize subtracts.
  const float colY = rowY + card.y + 2 * st.RowGapPotrait;
  for (int i = 0; i < kColumnCount; ++i)
    g.columns[i] = {placeX(i), colY, card.x, g.bottomBar.y - colY};
  g.columnRoom = g.bottomBar.y - st.ColumnFootGap - colY;
  g.dealStart = {canvas.x / 2, canvas.y + card.y / 2};
  return g;
}

// Side column, columns, side column: one group, centred, the side columns
// standing right beside the columns rather than at the screen's edges.
BoardGeometry LandscapeGeometry(Vec2 canvas, Vec2 card, const BoardStyle& st) {
  BoardGeometry g;
  g.orientation = BoardOrientation::Landscape;
  g.canvas = canvas;
  g.card = card;
  g.topBar = {0, 0, canvas.x, st.TopBarLandscape};
  g.bottomBar = {0, canvas.y - st.BottomBarLandscape, canvas.x, st.BottomBarLandscape};
  g.playArea = {0, g.topBar.MaxY(), canvas.x, g.bottomBar.y - g.topBar.MaxY()};

  const float top = g.playArea.y + st.ColumnTopGapLandscape;
  const float fixed = (kColumnCount + 2) * card.x + 2 * st.SideMarginLandscape;
  // The outer margins limit the gap but are not part of the centred group. With cards 149 wide on
  // 1920, fixed is 1538 and spare 334; the gap of 47.7 is capped at 28, the group is 1734 wide and
  // leftX is 93.
  const float spare = canvas.x - fixed - 2 * st.SideMarginLandscape;
  const float gap = std::clamp(spare / (kColumnCount - 1), st.ColumnGapMin, st.ColumnGapMax);
  const float groupW = fixed + (kColumnCount - 1) * gap;
  const float leftX = (canvas.x - groupW) / 2;
  const float x0 = leftX + card.x + st.SideMarginLandscape;
  const float rightX = x0 + kColumnCount * card.x + (kColumnCount - 1) * gap + st.SideMarginLandscape;
  for (int i = 0; i < kCellCount; ++i) {
    const float y = top + i * (card.y + st.SideGapLandscape);
    g.foundationGroup[i] = {leftX, y, card.x, card.y};
    g.emptySlotGroup[i] = {rightX, y, card.x, card.y};
  }
  for (int i = 0; i < kColumnCount; ++i)
    g.columns[i] = {x0 + i * (card.x + gap), top, card.x, g.playArea.MaxY() - top};
  g.columnRoom = g.playArea.MaxY() - st.ColumnFootGap - top;
  g.dealStart = {canvas.x / 2, canvas.y + card.y / 2};
  return g;
}

}  // namespace

BoardGeometry ComputeBoardGeometry(Vec2 canvas, Vec2 card, float aspect, const BoardStyle& style) {
  return ComputeBoardGeometry(canvas, card, aspect, style,
                              canvas.x > canvas.y ? BoardOrientation::Landscape : BoardOrientation::Portrait);
}

BoardGeometry ComputeBoardGeometry(Vec2 canvas, Vec2 card, float aspect, const BoardStyle& style,
                                   BoardOrientation orientation) {
  (void)aspect;  // the card size already reflects the shape
  return orientation == BoardOrientation::Landscape ? LandscapeGeometry(canvas, card, style)
                                                    : PortraitGeometry(canvas, card, style);
}

Vec2 FitCardSize(Vec2 canvas, BoardOrientation orientation, const BoardStyle& st) {
  // A column of the longest kind spans this many card heights.
  const float longest = 1.0f + (kLongestColumn - 1) * st.SpacingFloorShare;
  float height = 0;
  if (orientation == BoardOrientation::Portrait) {
    const float byWidth = (canvas.x - (kColumnCount + 1) * st.ColumnGapMin) / kColumnCount * st.CardAspect;
    // The bars, the row of cells and the longest column, one under the other.
    const float room = canvas.y - st.TopBarPotrait - st.BottomBarPotrait - 3 * st.RowGapPotrait - st.ColumnFootGap;
    // The cell row adds one card height to the column's 3.88. On 1080x1920 the room allows 1528 /
    // 4.88 = 313, so the width decides with 176.
    height = std::min(byWidth, room / (1.0f + longest));
  } else {
    const float play = canvas.y - st.TopBarLandscape - st.BottomBarLandscape;
    // The top gap is also kept free below the four places. On 1920x1080 this gives 208, less than
    // the 223 by column and 247 by width.
    const float bySides = (play - 2 * st.ColumnTopGapLandscape - (kCellCount - 1) * st.SideGapLandscape) / kCellCount;
    const float byColumn = (play - st.ColumnTopGapLandscape - st.ColumnFootGap) / longest;
    const float width = canvas.x - 4 * st.SideMarginLandscape - (kColumnCount - 1) * st.ColumnGapMin;
    const float byWidth = width / (kColumnCount + 2) * st.CardAspect;
    height = std::min({bySides, byColumn, byWidth});
  }
  // Rounding down keeps the height within every limit; the width then follows from the rounded
  // height, 208 giving 149.
  height = std::floor(height);
  return {std::round(height / st.CardAspect), height};
}

}  // namespace freecell::board
