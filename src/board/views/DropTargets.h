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
bool IsTap(float pressSeconds, float clickThreshold, Vec2 clone, Vec2 card);

// Hit boxes overlapping `probe`, nearest position to the probe's centre first. Equal
// distances keep the given order (stable).
std::vector<HitBox> HitsByDistance(const std::vector<HitBox>& boxes, Rect probe);

}  // namespace freecell::board
