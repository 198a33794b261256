#pragma once
// Deciding what a release means: a tap (short and still) or a drop, and for a
// drop, which of the overlapped hit boxes to offer the card to first.

#include <vector>

#include "base/Geometry.h"

namespace freecell::board {

// The hit-box layer of the board's places and the tags the drop test reads.
inline constexpr const char* kLayerCard = "Card";
inline constexpr const char* kTagPile = "Pile";
inline constexpr const char* kTagSlot = "Slot";
inline constexpr const char* kTagFoundation = "Foundation";

enum class HitTag { Slot, Foundation, Pile, Other };

struct HitBox {
  HitTag tag = HitTag::Other;
  int id = -1;     // free-cell, foundation or column id
  Rect box;        // world units
  Vec2 position;   // the box's own position, which the distance is measured from
};

// A release is a tap when the press was short and the clone has barely moved.
inline constexpr float kTapDistanceWorld = 0.15f;
// The side of the box that finds the places under the pointer, world units.
inline constexpr float kPointerProbe = 0.01f;
bool IsTap(float pressSeconds, float clickThreshold, Vec2 clone, Vec2 card);

// Hit boxes overlapping `probe`, nearest position to the probe's centre first. Equal
// distances keep the given order (stable).
std::vector<HitBox> HitsByDistance(const std::vector<HitBox>& boxes, Rect probe);

// The order a dropped card is offered to the places: first those under the
// pointer (where the player aims, whatever part of the card they hold), then
// the rest that the card overlaps, nearest first. A place appears once.
std::vector<HitBox> DropOrder(const std::vector<HitBox>& boxes, Rect probe, Vec2 pointer);

}  // namespace freecell::board
