/*
 * Both arrangers follow the same path: collect the participating children, take the rectangle
 * inside the padding, compute one rectangle per child, and hand it to Place, which rewrites the
 * child's anchors, size and position. Coordinates are in the parent's space with y up, so rows are
 * filled by stepping down from a top edge. The alignment is turned into shares of the free space,
 * which may be negative when the content overflows.
 */
#include "engine/scene/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace freecell::engine {

// Uses the child's own active flag, so the result is the same while the group's node is itself
// hidden. A disabled LayoutIgnore does not exclude its child.
std::vector<Node*> LayoutGroup::LaidOutChildren() const {
  std::vector<Node*> children;
  const Node& node = GetNode();
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Node* child = node.Child(i);
    if (!child->ActiveSelf()) continue;
    const LayoutIgnore* ignore = child->Get<LayoutIgnore>();
    if (ignore && ignore->Enabled()) continue;
    children.push_back(child);
  }
  return children;
}

Rect LayoutGroup::Inner() const {
  const Rect r = GetNode().LocalRect();
  return {r.x + padding_.left, r.y + padding_.bottom, r.width - padding_.left - padding_.right,
          r.height - padding_.top - padding_.bottom};
}

void LayoutGroup::Place(Node& child, const Rect& rect) {
  // Anchored to the parent's top-left corner, the position is independent of
  // the parent's pivot and size.
  const Node* parent = child.Parent();
  const Rect pr = parent ? parent->LocalRect() : Rect{};
  const Vec2 anchor{pr.x, pr.y + pr.height};
  // The anchors must become one point first: the size delta equals the size only while their span
  // is zero.
  child.SetAnchor({0, 1});
  child.SetSizeDelta({rect.width, rect.height});
  const Vec2 pivot = child.Pivot();
  // A node is positioned by its pivot, so the rectangle's corner is shifted by the pivot's
  // fraction of the size.
  const Vec2 pivotAt{rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
  child.SetPosition(pivotAt - anchor);
}

float LayoutGroup::HorizontalShare() const {
  switch (alignment_) {
    case ChildAlignment::UpperCenter:
    case ChildAlignment::MiddleCenter:
    case ChildAlignment::LowerCenter: return 0.5f;
    case ChildAlignment::UpperRight:
    case ChildAlignment::MiddleRight:
    case ChildAlignment::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}

float LayoutGroup::VerticalShare() const {
  switch (alignment_) {
    case ChildAlignment::UpperLeft:
    case ChildAlignment::UpperCenter:
    case ChildAlignment::UpperRight: return 1.0f;
    case ChildAlignment::MiddleLeft:
    case ChildAlignment::MiddleCenter:
    case ChildAlignment::MiddleRight: return 0.5f;
    default: return 0.0f;
  }
}

void VerticalLayout::ArrangeChildren() {
  const std::vector<Node*> children = LaidOutChildren();
  if (children.empty()) return;
  const Rect inner = Inner();
  const float n = static_cast<float>(children.size());
  const float spacingTotal = spacing_ * (n - 1);
  // With height 320, spacing 10 and three children this is (320 - 20) / 3 = 100. A child 120 high
  // keeps a 120 slot, so the total becomes 340 and overflows.
  const float equalShare = (inner.height - spacingTotal) / n;

  std::vector<Vec2> sizes;
  std::vector<float> slots;
  float total = spacingTotal;
  for (Node* child : children) {
    Vec2 size = child->Size();
    if (controlWidth_) size.x = inner.width;
    float slot = size.y;
    if (expandHeight_) slot = std::max(slot, equalShare);
    if (controlHeight_) size.y = expandHeight_ ? slot : size.y;
    sizes.push_back(size);
    slots.push_back(slot);
    total += slot;
  }
  // The block of slots sits in the inner rectangle by the alignment.
  float top = inner.y + inner.height - (inner.height - total) * (1.0f - VerticalShare());
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vec2 size = sizes[i];
    const float x = inner.x + (inner.width - size.x) * HorizontalShare();
    // Within its slot a smaller child follows the vertical alignment too.
    const float y = top - slots[i] + (slots[i] - size.y) * VerticalShare();
    Place(*children[i], {x, y, size.x, size.y});
    top -= slots[i] + spacing_;
  }
}

void GridLayout::ArrangeChildren() {
  const std::vector<Node*> children = LaidOutChildren();
  if (children.empty()) return;
  const Rect inner = Inner();
  const int count = static_cast<int>(children.size());
  int columns = 1;
  if (constraint_ == Constraint::FixedColumns) {
    columns = count_;
  } else if (constraint_ == Constraint::FixedRows) {
    // Rounds up so that no child is left over: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    columns = (count + count_ - 1) / count_;
  } else {
    const float step = cellSize_.x + spacing_.x;
    // n cells have n - 1 gaps, hence the extra spacing on the width: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small term stops float rounding from losing a column
    // that fits exactly.
    columns = step > 0 ? static_cast<int>(std::floor((inner.width + spacing_.x) / step + 1e-4f)) : 1;
  }
  // The early return guarantees count >= 1, which std::clamp needs, and columns >= 1 keeps the
  // divisions below valid.
  columns = std::clamp(columns, 1, count);
  const int rows = (count + columns - 1) / columns;
  const float blockWidth = columns * cellSize_.x + (columns - 1) * spacing_.x;
  const float blockHeight = rows * cellSize_.y + (rows - 1) * spacing_.y;
  const float left = inner.x + (inner.width - blockWidth) * HorizontalShare();
  const float top = inner.y + inner.height - (inner.height - blockHeight) * (1.0f - VerticalShare());
  for (int i = 0; i < count; ++i) {
    const int col = i % columns, row = i / columns;
    const float x = left + col * (cellSize_.x + spacing_.x);
    const float y = top - row * (cellSize_.y + spacing_.y) - cellSize_.y;
    Place(*children[static_cast<std::size_t>(i)], {x, y, cellSize_.x, cellSize_.y});
  }
}

}  // namespace freecell::engine
