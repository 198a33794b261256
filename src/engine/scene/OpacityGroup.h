#pragma once
// Fades a node and everything under it together, and gates its input:
// while not interactable the subtree still catches the pointer (nothing
// behind it reacts) but nothing in it is told; with BlocksPointer off the
// pointer passes through to what lies behind.

#include <algorithm>

#include "engine/scene/Component.h"

namespace freecell::engine {

class OpacityGroup final : public Component {
 public:
  explicit OpacityGroup(float opacity = 1.0f) : opacity_(opacity) {}

  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = std::clamp(opacity, 0.0f, 1.0f); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksPointer() const { return blocksPointer_; }
  void SetBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

 private:
  float opacity_;
  bool interactable_ = true;
  bool blocksPointer_ = true;
};

// False when an opacity group on the node or above it is not interactable.
bool IsInteractableInTree(const class Node& node);

}  // namespace freecell::engine
