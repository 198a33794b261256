#pragma once
// Deciding what a release means: a tap (short and still) or a drop, and for a
// drop, which of the overlapped hit boxes to offer the card to first.

#include <functional>
#include <vector>

#include "board/LayoutMath.h"

namespace freecell::board {

// Tags of the board's hit boxes on the "Card" layer.
enum class HitTag { Slot, Foundation, Pile, Other };
inline constexpr const char* kHitLayerCard = "Card";
const char* HitTagName(HitTag tag);  // "Slot", "Foundation", "Pile"

struct HitBox {
  HitTag tag = HitTag::Other;
  int id = -1;    // free-cell, foundation or column id
  Rect box;       // world units
  Vec2 position; // the box's own position, which the distance is measured from
};

// A release is a tap when the press was short and the clone has barely moved.
inline constexpr float kTapDistanceWorld = 0.15f;
bool IsTap(float pressSeconds, float clickThreshold, Vec2 clone, Vec2 card);

// Hit boxes overlapping `probe`, nearest position to the probe's centre first. Equal
// distances keep the given order (stable).
std::vector<HitBox> HitsByDistance(const std::vector<HitBox>& boxes, Rect probe);

// Offers the card to the hits in order; returns the first that accepted it,
// or null when none did.
const HitBox* FirstAccepting(const std::vector<HitBox>& ordered,
                             const std::function<bool(const HitBox&)>& tryDrop);

}  // namespace freecell::board
