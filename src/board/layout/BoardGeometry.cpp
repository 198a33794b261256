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
  if (screenWidth <= 0 || screenHeight <= 0) return ref;
  const float scale = std::min(screenWidth / ref.x, screenHeight / ref.y);
  // Whole units: the reference side stays exact, the other is rounded.
  return {std::round(screenWidth / scale), std::round(screenHeight / scale)};
}

float ScreenAspect(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
  const float a = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  return a > 1.0f ? a : 1.0f / a;
}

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
  const float gap = std::clamp(spare / (kColumnCount + 1), st.ColumnGapMin, st.ColumnGapMax);
  const float gridW = kColumnCount * card.x + (kColumnCount - 1) * gap;
  const float x0 = (canvas.x - gridW) / 2;
  auto placeX = [&](int i) { return x0 + i * (card.x + gap); };

  const float rowY = g.topBar.MaxY() + st.RowGapPotrait;
  for (int i = 0; i < kCellCount; ++i) {
    g.foundationGroup[i] = {placeX(i), rowY, card.x, card.y};
    g.emptySlotGroup[i] = {placeX(kCellCount + i), rowY, card.x, card.y};
  }
  const float colY = rowY + card.y + 2 * st.RowGapPotrait;
  for (int i = 0; i < kColumnCount; ++i)
    g.columns[i] = {placeX(i), colY, card.x, g.bottomBar.y - colY};
  g.dealStart = {canvas.x / 2, canvas.y + card.y / 2};
  return g;
}

BoardGeometry LandscapeGeometry(Vec2 canvas, Vec2 card, float aspect, const BoardStyle& st) {
  BoardGeometry g;
  g.orientation = BoardOrientation::Landscape;
  g.canvas = canvas;
  g.card = card;
  g.topBar = {0, 0, canvas.x, st.TopBarLandscape};
  g.bottomBar = {0, canvas.y - st.BottomBarLandscape, canvas.x, st.BottomBarLandscape};
  g.playArea = {0, g.topBar.MaxY(), canvas.x, g.bottomBar.y - g.topBar.MaxY()};

  const float sideGap = IsSquarishAspect(aspect) ? st.SideGapLandscape4x3 : st.SideGapLandscape;
  const float top = g.playArea.y + st.ColumnTopGapLandscape;
  const float leftX = st.SideMarginLandscape;
  const float rightX = canvas.x - st.SideMarginLandscape - card.x;
  for (int i = 0; i < kCellCount; ++i) {
    const float y = top + i * (card.y + sideGap);
    g.foundationGroup[i] = {leftX, y, card.x, card.y};
    g.emptySlotGroup[i] = {rightX, y, card.x, card.y};
  }

  const float innerL = leftX + card.x + st.SideMarginLandscape;
  const float innerR = rightX - st.SideMarginLandscape;
  const float spare = innerR - innerL - kColumnCount * card.x;
  const float gap = std::clamp(spare / (kColumnCount - 1), st.ColumnGapMin, st.ColumnGapMax);
  const float gridW = kColumnCount * card.x + (kColumnCount - 1) * gap;
  const float x0 = innerL + (innerR - innerL - gridW) / 2;
  for (int i = 0; i < kColumnCount; ++i)
    g.columns[i] = {x0 + i * (card.x + gap), top, card.x, g.playArea.MaxY() - top};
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
  return orientation == BoardOrientation::Landscape ? LandscapeGeometry(canvas, card, aspect, style)
                                                    : PortraitGeometry(canvas, card, style);
}

}  // namespace freecell::board
