/*
 * Scrolls a content node inside a clipped area along one axis, with SetOffset as the single place
 * that clamps and applies the position. A press inside the area starts tracking; Update then calls
 * Follow, which turns the press into a drag past the threshold and measures its speed, and after
 * the release Coast spends that speed. Offsets grow toward the content's end, and Along gives
 * pointer positions the same direction.
 */
#include "ui/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ClipMask.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameLoop.h"

namespace freecell::ui {

namespace {
// How quickly the measured speed follows the finger (a second's share).
constexpr float kVelocityFollow = 10.0f;
}  // namespace

ScrollArea& ScrollArea::Create(engine::Node* parent, const std::string& name, Vec2 size, Axis axis) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta(size);
  node->SetTouchable(true);  // a press between the rows still drags
  node->Add<engine::ClipMask>();
  ScrollArea& area = node->Add<ScrollArea>();
  area.SetWantsUpdate(true);
  area.axis_ = axis;
  area.content_ = node->CreateChild("Content");
  if (axis == Axis::Vertical) {
    area.content_->SetAnchors({0, 1}, {1, 1});
    area.content_->SetPivot({0.5f, 1});
  } else {
    area.content_->SetAnchors({0, 0}, {0, 1});
    area.content_->SetPivot({0, 0.5f});
  }
  area.content_->SetSizeDelta({0, 0});
  return area;
}

void ScrollArea::SetContentLength(float length) {
  length_ = std::max(0.0f, length);
  content_->SetSizeDelta(axis_ == Axis::Vertical ? Vec2{0, length_} : Vec2{length_, 0});
  // Clamps again, since a shorter content can leave the offset past the new end: length 1300 in a
  // view of 1100 allows 200.
  SetOffset(offset_);
}

float ScrollArea::MaxOffset() const {
  const Vec2 view = GetNode().Size();
  return std::max(0.0f, length_ - (axis_ == Axis::Vertical ? view.y : view.x));
}

void ScrollArea::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  content_->SetPosition(axis_ == Axis::Vertical ? Vec2{0, offset_} : Vec2{-offset_, 0});
}

float ScrollArea::Normalized() const {
  const float max = MaxOffset();
  return max > 0.0f ? offset_ / max : 0.0f;
}

void ScrollArea::SetNormalized(float position) {
  velocity_ = 0.0f;
  SetOffset(std::clamp(position, 0.0f, 1.0f) * MaxOffset());
}

bool ScrollArea::OnPointerScroll(const engine::PointerEvent&, Vec2 delta) {
  if (MaxOffset() <= 0.0f) return false;
  velocity_ = 0.0f;
  // Away from the user shows what came before, as a page does.
  SetOffset(offset_ - (axis_ == Axis::Vertical ? delta.y : -delta.x) * kWheelStep);
  return true;
}

void ScrollArea::OnEnable() {
  engine::Input& input = GetInput();
  down_ = ScopedSubscription(input.OnAnyPointerDown, [this](const engine::PointerEvent& e) { OnAnyDown(e); });
  up_ = ScopedSubscription(input.OnAnyPointerUp, [this](const engine::PointerEvent&) {
    tracking_ = false;
    dragging_ = false;
  });
}

void ScrollArea::OnDisable() {
  down_.Reset();
  up_.Reset();
  tracking_ = dragging_ = false;
  velocity_ = 0.0f;
}

// Presses on the area or anything in it; a press elsewhere (a popup above)
// has another target.
void ScrollArea::OnAnyDown(const engine::PointerEvent& e) {
  engine::Node& area = GetNode();
  if (e.target == nullptr || (e.target != &area && !area.IsAncestorOf(e.target))) return;
  tracking_ = true;
  dragging_ = false;
  velocity_ = 0.0f;  // a finger on a coasting list stops it
  pressAlong_ = Along(e.world);
  offsetAtPress_ = lastOffset_ = offset_;
}

// Measured in the area's own space, not the content's, which moves during the drag. The sign makes
// a finger going up, or left when horizontal, raise the offset.
float ScrollArea::Along(Vec2 world) const {
  const Vec2 local = GetNode().WorldToLocal(world);
  return axis_ == Axis::Vertical ? local.y : -local.x;
}

void ScrollArea::Update(float deltaTime) {
  engine::Input& input = GetInput();
  // Ends tracking also when the pointer is up but up_ brought no event.
  if (tracking_ && !input.IsPointerDown()) tracking_ = dragging_ = false;
  if (tracking_) {
    Follow(deltaTime);
  } else {
    Coast(deltaTime);
  }
}

void ScrollArea::Follow(float deltaTime) {
  engine::Input& input = GetInput();
  const float moved = Along(input.PointerWorld()) - pressAlong_;
  if (!dragging_) {
    if (std::abs(moved) < kDragThreshold) return;
    dragging_ = true;
    // Carry on from the threshold so the content does not jump.
    pressAlong_ += moved > 0 ? kDragThreshold : -kDragThreshold;
    if (input.PressedNode() != &GetNode()) input.CancelPress();
  }
  // Counted from the press, not from the last frame, so clamping at an end adds no drift. For a
  // press at 100 and a finger now at 120, pressAlong_ became 116, so the offset grows by 4.
  SetOffset(offsetAtPress_ + Along(input.PointerWorld()) - pressAlong_);
  if (deltaTime > 0.0f) {
    const float speed = (offset_ - lastOffset_) / deltaTime;
    // Blends toward the new speed by the frame's share: at 0.016 seconds 16 percent of the
    // difference, from 0.1 seconds on all of it.
    velocity_ += (speed - velocity_) * std::min(1.0f, deltaTime * kVelocityFollow);
  }
  lastOffset_ = offset_;
}

void ScrollArea::Coast(float deltaTime) {
  if (std::abs(velocity_) < kStopSpeed) {
    velocity_ = 0.0f;
    return;
  }
  const float before = offset_;
  SetOffset(offset_ + velocity_ * deltaTime);
  // The power makes the decay depend on time, not on frame count: two steps of 0.5 seconds keep
  // the same 0.135 as one of a second.
  velocity_ *= std::pow(kDecelerationRate, deltaTime);
  if (offset_ == before) velocity_ = 0.0f;  // against an end
  if (velocity_ != 0.0f) {
    if (engine::FrameLoop* loop = Loop()) loop->RequestFrame();
  }
}

}  // namespace freecell::ui
