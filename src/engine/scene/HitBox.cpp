/*
 * Computes a node's hit rectangle in its own units, carries it into world units for overlap tests,
 * and keeps the component registered with the scene only while it is enabled.
 */
#include "engine/scene/HitBox.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace freecell::engine {

const std::string& HitBox::Tag() const { return GetNode().Tag(); }

Rect HitBox::LocalBox() const {
  const Rect rect = GetNode().LocalRect();
  if (!size_) return {rect.x + offset_.x, rect.y + offset_.y, rect.width, rect.height};
  return Rect::FromCenter(rect.Center() + offset_, *size_);
}

Vec2 HitBox::WorldCenter() const { return GetNode().LocalToWorld(LocalBox().Center()); }

Rect HitBox::WorldBox() const {
  const Rect r = LocalBox();
  const Affine w = GetNode().WorldTransform();
  const Vec2 p[4] = {w.Apply(r.Min()), w.Apply(r.Max()), w.Apply({r.x, r.y + r.height}),
                     w.Apply({r.x + r.width, r.y})};
  // Turning or mirroring can make any corner the extreme one, so all four are compared: a 2 by 2
  // square turned 45 degrees needs a box about 2.83 wide.
  Vec2 lo = p[0], hi = p[0];
  for (const Vec2& q : p) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  return Rect::FromCorners(lo, hi);
}

void HitBox::OnEnable() {
  if (Scene* scene = GetScene()) scene->RegisterHitBox(this);
}

void HitBox::OnDisable() {
  if (Scene* scene = GetScene()) scene->UnregisterHitBox(this);
}

}  // namespace freecell::engine
