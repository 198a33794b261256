#include "board/views/DropTargets.h"

#include <algorithm>
#include <cmath>

namespace freecell::board {

bool IsTap(float pressSeconds, float clickThreshold, Vec2 clone, Vec2 card) {
  return pressSeconds < clickThreshold && Distance(clone, card) <= kTapDistanceWorld;
}

std::vector<HitBox> HitsByDistance(const std::vector<HitBox>& boxes, Rect probe) {
  std::vector<HitBox> hits;
  for (const HitBox& b : boxes)
    if (b.box.Overlaps(probe)) hits.push_back(b);
  const Vec2 c = probe.Center();
  auto dist2 = [&](const HitBox& b) {
    const Vec2 p = b.position;
    return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y);
  };
  std::stable_sort(hits.begin(), hits.end(),
                   [&](const HitBox& a, const HitBox& b) { return dist2(a) < dist2(b); });
  return hits;
}

}  // namespace freecell::board
