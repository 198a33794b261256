#pragma once
// A part attached to a node: a picture, a text, a layout group, a view's
// behaviour. Components get the node's lifecycle hooks (order in Node.h),
// optional per-frame updates and fixed steps, and may draw.

#include "engine/scene/Ref.h"

namespace freecell::engine {

class Node;
class Scene;
class FrameLoop;
struct DrawContext;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  Scene* GetScene() const;
  // The loop running the scene, or null outside one (plain unit tests).
  FrameLoop* Loop() const;

  // A disabled component gets no updates and does not draw; OnDisable and
  // OnEnable follow the change like a node's activity.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its node is active in a scene.
  bool IsActiveAndEnabled() const { return live_; }

  const LifeToken& Life() const { return life_; }

 protected:
  virtual void OnEnterTree() {}
  virtual void OnReady() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnExitTree() {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void FixedUpdate(float /*step*/) {}
  // Drawing components paint here; the context carries the node's transform.
  virtual void Draw(DrawContext& /*context*/) {}
  // Layout groups place the node's children here, once a frame before
  // drawing (parents before children), and when a layout is forced.
  virtual void ArrangeChildren() {}

  // Ask for Update / FixedUpdate calls (usually from the constructor).
  void SetWantsUpdate(bool wants);
  void SetWantsFixedUpdate(bool wants);

 private:
  friend class Node;
  friend class Scene;

  void Attach(Node* node) { node_ = node; }
  // Runs right after OnDisable, for work a base class owns (routines).
  virtual void StopOwnedWork() {}
  // Brings IsActiveAndEnabled() in line with the node and the flag,
  // calling OnEnable / OnDisable on a change.
  void RefreshLive();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
  bool entered_ = false;
  bool ready_ = false;
  bool wantsUpdate_ = false;
  bool wantsFixedUpdate_ = false;
  bool removed_ = false;
  LifeToken life_;
};

}  // namespace freecell::engine
