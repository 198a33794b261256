#pragma once
// A node of the scene tree: a rectangle with a parent, ordered children
// (later children draw on top), anchors, a pivot, a position, size, scale and
// rotation, plus components that give it pictures, text and behaviour.
//
// Rectangle model (layout units, y up): the anchors are fractions of the
// parent's rectangle; the node's size is the anchors' span plus SizeDelta;
// Position() is the offset of the node's pivot from the anchor reference
// point (the anchors' span sampled at the pivot). With both anchors at one
// point SizeDelta is simply the size.
//
// Lifecycle (the order is part of the contract):
//  - entering a scene: OnEnterTree parent first, then OnReady children first
//    (once per component, ever), then OnEnable parent first for what is
//    active;
//  - leaving a scene (detach, destroy, scene end): children in reverse order
//    first, each node OnDisable then OnExitTree;
//  - SetActive: OnEnable parent first, OnDisable children backwards first;
//  - moving a node between two parents of the same scene is not leaving:
//    only enable/disable follow if the activity changed.
// Structural edits (adding, moving, reordering, destroying, activating)
// requested from a lifecycle hook are deferred until that walk ends and then
// applied in the order they were made.
// Destroy() removes a node from the scene at once; its memory is freed at the
// end of the frame, so pointers held by running callbacks stay valid.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace freecell::engine {

class Scene;

class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // ---- identity
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  const LifeToken& Life() const { return life_; }

  // ---- tree
  Node* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  Node* Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // A new empty child, last in draw order.
  Node* CreateChild(std::string name);
  Node* AddChild(std::unique_ptr<Node> child);
  // Moves this node under `parent`, last in its draw order. With
  // keepWorldPosition the pivot stays where it is on screen.
  void SetParent(Node* parent, bool keepWorldPosition = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A descendant by names separated by '/', e.g. "Bar/Undo/Caption".
  Node* Find(std::string_view path) const;
  bool IsAncestorOf(const Node* other) const;
  // Leaves the scene now; freed at the end of the frame (see above).
  void Destroy();
  Scene* GetScene() const { return scene_; }
  bool InScene() const { return scene_ != nullptr; }

  // ---- activity
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  // Active itself, every ancestor active, and in a scene.
  bool ActiveInTree() const { return activeInTree_; }

  // ---- rectangle (layout units of the parent)
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position);
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);
  // The actual size. Setting it keeps the anchors and adjusts SizeDelta.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  // Anchors to the parent's corners with the given insets.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // The node's own rectangle in its own space (the pivot is the origin).
  Rect LocalRect() const;

  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float uniform) { SetScale(Vec2{uniform, uniform}); }
  // Degrees, counter-clockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);

  // ---- transforms
  Affine LocalTransform() const;  // own space -> parent's space
  Affine WorldTransform() const;  // own space -> world units
  Vec2 WorldPosition() const;     // where the pivot is, in world units
  void SetWorldPosition(Vec2 world);
  Vec2 LocalToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 WorldToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }
  // How large one local unit is in world units, per axis.
  Vec2 WorldScale() const { return WorldTransform().AxisScale(); }
  // The axis-aligned box around the rectangle, in world units.
  Rect WorldBounds() const;

  // ---- components
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AddComponent(std::move(component));
    return ref;
  }
  template <typename T>
  T* Get() const {
    for (const auto& c : components_) {
      if (c->removed_) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  // This node's component, or the nearest ancestor's.
  template <typename T>
  T* GetInParents() const {
    for (const Node* n = this; n; n = n->parent_) {
      if (T* t = n->Get<T>()) return t;
    }
    return nullptr;
  }
  // Removes at the end of the frame (OnDisable / OnExitTree run now).
  void RemoveComponent(Component* component);
  std::size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(std::size_t i) const { return components_[i].get(); }

  // ---- input
  // Only touchable nodes receive the pointer (see Input.h).
  void SetTouchable(bool touchable) { touchable_ = touchable; }
  bool Touchable() const { return touchable_; }

 private:
  friend class Scene;
  friend class Component;

  void AddComponent(std::unique_ptr<Component> component);
  std::unique_ptr<Node> TakeChild(Node* child);
  void InsertChild(std::unique_ptr<Node> child, std::size_t index);
  void EnterScene(Scene* scene);
  void LeaveScene();
  void RefreshActivity();
  Vec2 ParentSize() const;
  Rect ParentRect() const;
  bool Deferring() const;

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInTree_ = false;
  bool touchable_ = false;
  bool destroyed_ = false;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 position_{};
  Vec2 sizeDelta_{100.0f, 100.0f};
  Vec2 scale_{1.0f, 1.0f};
  float rotation_ = 0.0f;

  LifeToken life_;
};

}  // namespace freecell::engine
