#pragma once
// A clipped view over a longer content, moved by dragging (with inertia
// after the release) and by the mouse wheel. A drag may start on a button
// in the list: once the finger has moved past a small threshold the area
// takes the press over, and that button does not click.
//
//   auto& list = ui::ScrollArea::Create(panel, "Scroll", {900, 1100});
//   ... children of list.Content(), placed from its top down ...
//   list.SetContentLength(2400);

#include <string>

#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Input.h"

namespace freecell::ui {

class ScrollArea final : public engine::Behaviour, public engine::PointerHandler {
 public:
  enum class Axis { Vertical, Horizontal };

  static constexpr float kDragThreshold = 16.0f;      // layout units before a press is a drag
  static constexpr float kDecelerationRate = 0.135f;  // share of the speed kept after a second
  static constexpr float kStopSpeed = 8.0f;           // layout units a second
  static constexpr float kWheelStep = 120.0f;         // layout units a notch

  static ScrollArea& Create(engine::Node* parent, const std::string& name, Vec2 size,
                            Axis axis = Axis::Vertical);

  // What scrolls: anchored at the top (vertical) or the left (horizontal).
  engine::Node* Content() const { return content_; }
  // The content's size along the axis.
  void SetContentLength(float length);
  float ContentLength() const { return length_; }

  // How far the content has moved from its start, 0..MaxOffset().
  float Offset() const { return offset_; }
  float MaxOffset() const;
  void SetOffset(float offset);
  // 0 at the start, 1 at the end.
  float Normalized() const;
  void SetNormalized(float position);
  float Velocity() const { return velocity_; }
  bool IsDragging() const { return dragging_; }

  bool OnPointerScroll(const engine::PointerEvent& e, Vec2 delta) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

 private:
  void OnAnyDown(const engine::PointerEvent& e);
  float Along(Vec2 world) const;
  void Follow(float deltaTime);
  void Coast(float deltaTime);

  Axis axis_ = Axis::Vertical;
  engine::Node* content_ = nullptr;
  float length_ = 0.0f;
  float offset_ = 0.0f;
  float velocity_ = 0.0f;
  bool tracking_ = false;
  bool dragging_ = false;
  float pressAlong_ = 0.0f;
  float offsetAtPress_ = 0.0f;
  float lastOffset_ = 0.0f;
  ScopedSubscription down_, up_;
};

}  // namespace freecell::ui
