/*
 * Turns a release into a tap or a drop target. For a drop, HitsByDistance cuts the hit boxes down
 * to an ordered list and FirstAccepting walks it until one takes the card.
 */
#include "board/DropTargets.h"

#include <algorithm>
#include <cmath>

namespace freecell::board {

const char* HitTagName(HitTag tag) {
  switch (tag) {
    case HitTag::Slot: return "Slot";
    case HitTag::Foundation: return "Foundation";
    case HitTag::Pile: return "Pile";
    case HitTag::Other: break;
  }
  return "";
}

bool IsTap(float pressSeconds, float clickThreshold, Vec2 clone, Vec2 card) {
  const float d = std::hypot(clone.x - card.x, clone.y - card.y);
  return pressSeconds < clickThreshold && d <= kTapDistanceWorld;
}

std::vector<HitBox> HitsByDistance(const std::vector<HitBox>& boxes, Rect probe) {
  std::vector<HitBox> hits;
  for (const HitBox& b : boxes)
    if (b.box.Overlaps(probe)) hits.push_back(b);
  const Vec2 c = probe.Center();
  // Squared distances sort in the same order as real ones, so no square root is needed.
  auto dist2 = [&](const HitBox& b) {
    const Vec2 p = b.position;
    return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y);
  };
  std::stable_sort(hits.begin(), hits.end(),
                   [&](const HitBox& a, const HitBox& b) { return dist2(a) < dist2(b); });
  return hits;
}

const HitBox* FirstAccepting(const std::vector<HitBox>& ordered,
                             const std::function<bool(const HitBox&)>& tryDrop) {
  // Boxes tagged Other are passed over without calling tryDrop. The result points into `ordered`,
  // which must outlive it.
  for (const HitBox& h : ordered)
    if (h.tag != HitTag::Other && tryDrop(h)) return &h;
  return nullptr;
}

}  // namespace freecell::board
