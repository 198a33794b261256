/*
 * Ranks the places a released card could go to, and tells a tap from a drop. DropOrder lists the
 * boxes holding the pointer, sorted from the pointer, then appends the remaining results of
 * HitsByDistance, which are sorted from the probe's centre.
 */
#include "board/views/DropTargets.h"

#include <algorithm>
#include <cmath>

namespace freecell::board {

bool IsTap(float pressSeconds, float clickThreshold, Vec2 clone, Vec2 card) {
  // The press limit is exclusive and the distance limit inclusive.
  return pressSeconds < clickThreshold && Distance(clone, card) <= kTapDistanceWorld;
}

namespace {

// Nearest position to `point` first; equal distances keep the given order.
void SortByDistance(std::vector<HitBox>& hits, Vec2 point) {
  std::stable_sort(hits.begin(), hits.end(), [point](const HitBox& a, const HitBox& b) {
    return Distance(a.position, point) < Distance(b.position, point);
  });
}

}  // namespace

std::vector<HitBox> HitsByDistance(const std::vector<HitBox>& boxes, Rect probe) {
  std::vector<HitBox> hits;
  for (const HitBox& b : boxes)
    if (b.box.Overlaps(probe)) hits.push_back(b);
  SortByDistance(hits, probe.Center());
  return hits;
}

std::vector<HitBox> DropOrder(const std::vector<HitBox>& boxes, Rect probe, Vec2 pointer) {
  std::vector<HitBox> order;
  for (const HitBox& b : boxes)
    if (b.box.Contains(pointer)) order.push_back(b);
  SortByDistance(order, pointer);
  for (const HitBox& b : HitsByDistance(boxes, probe)) {
    // Tag and id are compared together because ids of different kinds of place may coincide.
    const bool listed = std::any_of(order.begin(), order.end(),
                                    [&](const HitBox& o) { return o.tag == b.tag && o.id == b.id; });
    if (!listed) order.push_back(b);
  }
  return order;
}

}  // namespace freecell::board
