/*
 * Turns a screen size into a board canvas, card-place rectangles, stacking distances and short
 * display strings. Nothing is kept between calls: results follow from the arguments and the
 * constants alone. CanvasSize scales pixels to layout units, and ComputeBoardGeometry divides such
 * a canvas among bars, cells and columns by orientation. CardSpacing separately decides how far
 * apart the cards of a column lie. In these rectangles y grows downward from the top bar.
 */
#include "board/LayoutMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace freecell::board {

namespace {
// Landscape spacing rule: an open card shares the board height less this
// reserve; a card is never closer than the floor to the next; each face-down
// card beyond the auto-scale count takes this much off a closed card.
constexpr float kLandscapeSpacingReserve = 180;
constexpr int kMinSpacing = 10;
constexpr int kCloseSpacingStep = 5;
constexpr float kAspect4x3 = 4.0f / 3.0f;
constexpr float kAspect3x2 = 1.5f;
constexpr float kAutoScaleLimit4x3 = 1.35f;
constexpr float kAutoScaleLimit3x2 = 1.6f;
}  // namespace

Vec2 CanvasSize(int screenWidth, int screenHeight) {
  const Vec2 ref = OrientationOf(screenWidth, screenHeight) == BoardOrientation::Landscape
                       ? kReferenceLandscape
                       : kReferencePortrait;
  // A zero side would give a scale of zero and a division by it below.
  if (screenWidth <= 0 || screenHeight <= 0) return ref;
  // The smaller ratio wins, so the canvas covers the reference on both sides. With a reference of
  // 1000x2000, a 500x1200 screen gives ratios 0.5 and 0.6, hence a 1000x2400 canvas.
  const float scale = std::min(screenWidth / ref.x, screenHeight / ref.y);
  // Whole units: the reference side stays exact, the other is rounded.
  return {std::round(screenWidth / scale), std::round(screenHeight / scale)};
}

float ScreenAspect(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
  const float a = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // Long side over short side, so the result is at least 1 however the device is held: 1080x1920
  // gives 0.5625, then 1.78.
  return a > 1.0f ? a : 1.0f / a;
}

// The match is exact: 1024x768 counts as 4:3, while 1366x1024 (1.334) does not.
bool IsSquarishAspect(float aspect) { return aspect == kAspect4x3 || aspect == kAspect3x2; }

// The limits sit just above 4:3 and 3:2 and are inclusive; a 16:9 screen (1.78) passes both and
// gets for2x1.
int PickMaxCardAutoScale(float aspect, int for4x3, int for3x2, int for2x1) {
  if (aspect <= kAutoScaleLimit4x3) return for4x3;
  if (aspect <= kAutoScaleLimit3x2) return for3x2;
  return for2x1;
}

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
  // Dividing by one more than the column count leaves a gap outside each edge too. Eight cards of
  // 120 on a canvas of 1080 spare 120, so the gap is 13.3 before clamping.
  const float gap = std::clamp(spare / (kColumnCount + 1), st.ColumnGapMin, st.ColumnGapMax);
  const float gridW = kColumnCount * card.x + (kColumnCount - 1) * gap;
  // Centring after the clamp puts width the gaps may not use into equal side margins.
  const float x0 = (canvas.x - gridW) / 2;
  auto placeX = [&](int i) { return x0 + i * (card.x + gap); };

  const float rowY = g.topBar.MaxY() + st.RowGapPotrait;
  for (int i = 0; i < kCellCount; ++i) {
    // Foundations take the first places of the grid and free cells the next ones, so both line up
    // with the columns below.
    g.foundationGroup[i] = {placeX(i), rowY, card.x, card.y};
    g.emptySlotGroup[i] = {placeX(kCellCount + i), rowY, card.x, card.y};
  }
  const float colY = rowY + card.y + 2 * st.RowGapPotrait;
  for (int i = 0; i < kColumnCount; ++i)
    g.columns[i] = {placeX(i), colY, card.x, g.bottomBar.y - colY};
  // A card centred here lies wholly below the canvas, touching its bottom edge.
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

  // Columns get the strip between the foundations on the left and the free cells on the right, one
  // side margin away from each.
  const float innerL = leftX + card.x + st.SideMarginLandscape;
  const float innerR = rightX - st.SideMarginLandscape;
  const float spare = innerR - innerL - kColumnCount * card.x;
  // Here the margins are already taken off, so only the gaps between columns are counted: eight
  // columns share the spare width among seven gaps.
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
  // A square canvas counts as portrait.
  return ComputeBoardGeometry(canvas, card, aspect, style,
                              canvas.x > canvas.y ? BoardOrientation::Landscape : BoardOrientation::Portrait);
}

BoardGeometry ComputeBoardGeometry(Vec2 canvas, Vec2 card, float aspect, const BoardStyle& style,
                                   BoardOrientation orientation) {
  return orientation == BoardOrientation::Landscape ? LandscapeGeometry(canvas, card, aspect, style)
                                                    : PortraitGeometry(canvas, card, style);
}

int CardSpacing(const SpacingInput& in, const SpacingValues& portrait, const SpacingValues& landscape) {
  auto pick = [&](const SpacingValues& v) {
    switch (in.category) {
      case SpacingCategory::Close: return in.scaled ? v.CloseScaled : v.CloseNormal;
      case SpacingCategory::CantMove: return in.scaled ? v.CantMoveScaled : v.CantMoveNormal;
      case SpacingCategory::CanMove: return v.CanMoveNormal;
    }
    return v.CanMoveNormal;
  };
  if (in.orientation == BoardOrientation::Portrait) return pick(portrait);

  // On a squarish landscape screen one base replaces the table for every category.
  const int b = in.squarish ? in.landscapeBase4x3 : pick(landscape);
  const int k = in.openCount;
  if (in.category == SpacingCategory::Close) {
    // With a limit of 5 and a base of 30, 8 cards give 30 - 5 * 3 = 15; 10 cards would give 5 and
    // are held at 10.
    if (k > in.maxCardAutoScale)
      return std::max(kMinSpacing, b - kCloseSpacingStep * (k - in.maxCardAutoScale));
    return b;
  }
  // No open cards means nothing to share, and the division below needs a positive count.
  if (k <= 0) return b;
  // With a height of 900 and a base of 60, 10 open cards could have 72 each and keep 60, while 16
  // cards get 45. The cast drops any fraction.
  const float shared = (in.boardHeight - kLandscapeSpacingReserve) / static_cast<float>(k);
  return static_cast<int>(std::max<float>(kMinSpacing, std::min<float>(shared, b)));
}

int EmptyColumnCapacity(int emptyFreeCells, int emptyColumns) {
  if (emptyColumns <= 0) return 0;
  // Each empty column after the first doubles the run: 3 free cells and 2 empty columns give 4 <<
  // 1 = 8. The shift is done in a wider type so that the cap applies before narrowing to int.
  const long long value = static_cast<long long>(emptyFreeCells + 1) << (emptyColumns - 1);
  return static_cast<int>(std::min<long long>(value, kEmptyColumnCapacityCap));
}

std::string FormatThousands(long long value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before the 2
    // and one before the 5. The check on i keeps 123456 from starting with a comma.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string FormatClock(double seconds) {
  const long long total = seconds <= 0 ? 0 : static_cast<long long>(std::floor(seconds));
  // Minutes wrap at the hour, so 3725 seconds reads 02:05.
  const int minutes = static_cast<int>((total / 60) % 60);
  const int secs = static_cast<int>(total % 60);
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, secs);
  return buf;
}

}  // namespace freecell::board
