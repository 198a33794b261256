#include "cinematics/CinematicLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace freecell::cinematics {


namespace {

constexpr float kMargin = 30.0f;  // between any resting card and the screen's edge

// ---- win circle (canvas units at its portrait size; landscape tablets grow it)
constexpr float kLandscapeContainerScale = 1.5f;
constexpr float kPortraitInnerScale = 0.7f, kPortraitOuterScale = 0.8f;
constexpr float kPhoneInnerScale = 1.4f, kPhoneOuterScale = 1.7f;
constexpr float kTabletInnerScale = 1.6f, kTabletOuterScale = 2.0f;
constexpr float kPortraitCardWidth = 126.0f;
constexpr float kCardAspect = 176.0f / 126.0f;
// Outer cards keep this on-screen width on phones in both orientations.
constexpr float kOuterCardOnScreen = kPortraitCardWidth * kPortraitOuterScale;
constexpr float kFirstCircleRadius = 280.0f;   // centres of the 17 inner cards
constexpr float kSecondCircleRadius = 415.0f;  // centres of the 35 outer cards
constexpr float kLogoWidth = 400.0f;
constexpr float kLogoAspect = 440.0f / 1000.0f;  // the WinLogo picture
constexpr float kRingLine = 94.0f / 256.0f;      // the Ring picture's line, as a share of its size
constexpr float kFirstRingInset = 16.0f;         // the gold ring runs this far inside the inner cards
constexpr Vec2 kStreakBoardSize{520.0f, 110.0f};
constexpr float kStreakBoardGap = 60.0f;
constexpr float kTabletAspectTolerance = 0.01f;

// ---- the other cinematics
constexpr float kRotateSpeed = -45.0f;  // clockwise
constexpr float kRotateMargin = 40.0f;
constexpr float kSquareShare = 0.85f;    // of the largest square that fits
constexpr float kTriangleShare = 0.9f;   // of the largest triangle that fits

// `centre` and `half` are the room left above the reserved bottom.
WinCircleLayout LayOutWinCircle(Vec2 canvas, Vec2 centre, Vec2 half, bool portrait) {
  WinCircleLayout w;
  const bool tablet = !portrait && IsTabletLandscape(canvas);
  w.ContainerScale = portrait ? 1.0f : kLandscapeContainerScale;
  w.InnerCardScale = portrait ? kPortraitInnerScale : tablet ? kTabletInnerScale : kPhoneInnerScale;
  w.OuterCardScale = portrait ? kPortraitOuterScale : tablet ? kTabletOuterScale : kPhoneOuterScale;
  w.CardWidth = portrait ? kPortraitCardWidth : kOuterCardOnScreen / (kLandscapeContainerScale * kPhoneOuterScale);
  // Everything below is worked out on screen, then put in container units.
  const float k = w.ContainerScale;
  float grow = w.CardWidth * k * w.OuterCardScale / kOuterCardOnScreen;
  // A circle too tall for the room shrinks, cards and all.
  const float reach = grow * (kSecondCircleRadius + kOuterCardOnScreen * kCardAspect / 2);
  const float fit = std::min(1.0f, (std::min(half.x, half.y) - kMargin) / reach);
  w.CardWidth *= fit;
  grow *= fit;
  const float innerHeight = w.CardWidth * k * w.InnerCardScale * kCardAspect;
  const float outerHeight = w.CardWidth * k * w.OuterCardScale * kCardAspect;
  const float r1 = kFirstCircleRadius * grow, r2 = kSecondCircleRadius * grow;
  w.MidPos = centre / k;
  w.PosStartFirstCircle = w.MidPos + Vec2{0, r1 / k};
  w.PosStartSecondCircle = w.MidPos + Vec2{0, r2 / k};
  w.LogoSize = Vec2{kLogoWidth, kLogoWidth * kLogoAspect} * (grow / k);
  const float firstLine = r1 - innerHeight / 2 - kFirstRingInset * grow;
  const float secondLine = ((r1 + innerHeight / 2) + (r2 - outerHeight / 2)) / 2;  // between the two circles
  w.FirstRingDiameter = firstLine / kRingLine / k;
  w.SecondRingDiameter = secondLine / kRingLine / k;
  w.StreakBoardSize = kStreakBoardSize;
  if (portrait) {
    w.StreakBoardPos = centre - Vec2{0, r2 + outerHeight / 2 + kStreakBoardGap + kStreakBoardSize.y / 2};
  } else {
    // No room under the circle: the upper right corner, where the top bar was.
    w.StreakBoardPos = {canvas.x / 2 - kMargin - kStreakBoardSize.x / 2, canvas.y / 2 - kMargin - kStreakBoardSize.y / 2};
  }
  return w;
}

}  // namespace

bool IsTabletLandscape(Vec2 canvas) {
  if (canvas.y <= 0.0f) return false;
  const float aspect = canvas.x / canvas.y;
  return std::abs(aspect - 1.5f) < kTabletAspectTolerance || std::abs(aspect - 4.0f / 3.0f) < kTabletAspectTolerance;
}

CinematicLayout LayOutCinematics(Vec2 canvas, Vec2 card, float bottomReserve) {
  CinematicLayout l;
  l.Canvas = canvas;
  l.IsPortrait = canvas.y >= canvas.x;
  const float reserve = std::clamp(bottomReserve, 0.0f, canvas.y / 2);
  const Vec2 centre{0, reserve / 2};
  const Vec2 half{canvas.x / 2, (canvas.y - reserve) / 2};
  l.WinCircle = LayOutWinCircle(canvas, centre, half, l.IsPortrait);
  const Vec2 halfCard = card / 2;
  const float shortHalf = std::min(half.x, half.y);

  // Line: two streams from the top corners, crossing in the middle and
  // leaving past the opposite bottom corners.
  const float top = canvas.y / 2 - halfCard.y - kMargin;
  l.CardStartPos = {Vec2{-half.x + halfCard.x + kMargin, top}, Vec2{half.x - halfCard.x - kMargin, top}};
  l.CardEndPos = {Vec2{half.x + card.x, -canvas.y / 2 - card.y}, Vec2{-half.x - card.x, -canvas.y / 2 - card.y}};

  // Rotate: the cards point outwards, so the short side holds the pivot's
  // distance plus half a card's height.
  l.RotateCenter = centre;
  l.MoveDistance = shortHalf - halfCard.y - kRotateMargin;
  l.RotateSpeed = kRotateSpeed;

  // Shapes: upright cards, limited by the short side (a card's width across
  // a portrait screen, its height across a landscape one).
  const Vec2 room = half - halfCard - Vec2{kMargin, kMargin};
  const float clockRadius = std::min(room.x, room.y);
  l.Clock = {centre + Vec2{0, clockRadius}, centre};
  const float squareHalfSide = kSquareShare * std::min(room.x, room.y);
  l.Square = {centre + Vec2{-squareHalfSide, squareHalfSide}, centre};
  // A triangle with its top on the circle spans sin 60 of the radius each
  // way across and one and a half radii up and down; centred in the room.
  const float sin60 = std::numbers::sqrt3_v<float> / 2;
  const float triangleRadius = kTriangleShare * std::min(room.x / sin60, 2 * room.y / 1.5f);
  const Vec2 triangleMid = centre - Vec2{0, triangleRadius / 4};
  l.Triangle = {triangleMid + Vec2{0, triangleRadius}, triangleMid};
  return l;
}

}  // namespace freecell::cinematics
