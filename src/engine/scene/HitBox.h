#pragma once
// A box hit area on a named layer with the node's tag, found by
// Scene::OverlapBox (a drop test asks which columns, free cells and
// foundations a dragged card overlaps). By default the box is the node's
// rectangle; a size and offset in the node's units replace it.

#include <optional>
#include <string>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace freecell::engine {

class HitBox final : public Component {
 public:
  explicit HitBox(std::string layer) : layer_(std::move(layer)) {}

  const std::string& Layer() const { return layer_; }
  // The node's tag ("Pile", "Slot", "Foundation").
  const std::string& Tag() const;

  void SetSize(Vec2 size) { size_ = size; }
  void ClearSize() { size_.reset(); }
  void SetOffset(Vec2 offset) { offset_ = offset; }

  // The box's centre and axis-aligned extent in world units.
  Vec2 WorldCenter() const;
  Rect WorldBox() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Rect LocalBox() const;

  std::string layer_;
  std::optional<Vec2> size_;
  Vec2 offset_{};
};

}  // namespace freecell::engine
