#pragma once
// Where the win cinematics put their cards, worked out for the screen: the
// canvas in layout units (1080 x 1920 or 1920 x 1080 fitted whole, so either
// side may be longer), the size of the board's cards and the height kept
// clear at the bottom (the landscape board's bar stays). Pure arithmetic, so
// every screen shape can be checked without drawing.
//
// Positions are in layout units from the canvas centre, y up. The win
// circle's points are in its container's units (the container is scaled by
// ContainerScale); everything else is in the canvas's own units.
#include <array>

#include "base/Geometry.h"

namespace freecell::cinematics {

struct ShapePoints {
  Vec2 PosStart;  // target 0; the others follow clockwise around MidPos
  Vec2 MidPos;
};

struct WinCircleLayout {
  float ContainerScale = 1.0f;  // 1 in portrait, 1.5 otherwise
  float InnerCardScale = 0.7f;
  float OuterCardScale = 0.8f;
  // Each point scales the board's card to this width before the card scales.
  float CardWidth = 126.0f;
  Vec2 MidPos;
  Vec2 PosStartFirstCircle;
  Vec2 PosStartSecondCircle;
  Vec2 LogoSize;
  float FirstRingDiameter = 0.0f;  // of the ring picture, whose line runs at 94/256 of it from its centre
  float SecondRingDiameter = 0.0f;
  Vec2 StreakBoardPos;   // canvas units: the board is not in the container
  Vec2 StreakBoardSize;  // canvas units
};

struct CinematicLayout {
  Vec2 Canvas;
  bool IsPortrait = true;
  WinCircleLayout WinCircle;
  std::array<Vec2, 2> CardStartPos{};  // [0] the red (odd) stream, [1] the black (even) one
  std::array<Vec2, 2> CardEndPos{};
  Vec2 RotateCenter;
  float MoveDistance = 0.0f;  // how far the rotate cinematic's cards drift out from the pivot
  float RotateSpeed = 0.0f;   // degrees per second; negative turns clockwise
  ShapePoints Clock;
  ShapePoints Square;
  ShapePoints Triangle;
};

// Landscape screens with the tablets' aspects (3:2 and 4:3) get larger win-circle cards.
bool IsTabletLandscape(Vec2 canvas);

CinematicLayout LayOutCinematics(Vec2 canvas, Vec2 card, float bottomReserve = 0.0f);

}  // namespace freecell::cinematics
