/*
 * Keeps the tree of nodes, their owned components and their rectangles consistent while user hooks
 * run in the middle of changes. Tree edits first ask whether the scene is being walked; if so they
 * queue themselves with weak references and run again later through the same method. Otherwise
 * they change ownership, then walk the subtree to enter, leave or refresh it. Activity flows from
 * parent to child through activeInTree_, and each component derives its live state from that in
 * RefreshLive. Geometry is computed on demand from the parent chain, with nothing cached.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Scene.h"

namespace freecell::engine {

// ---------------------------------------------------------------------------
// Component
// ---------------------------------------------------------------------------

Scene* Component::GetScene() const { return node_ ? node_->scene_ : nullptr; }

FrameLoop* Component::Loop() const {
  Scene* scene = GetScene();
  return scene ? scene->Loop() : nullptr;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  Scene* scene = GetScene();
  if (scene && scene->Walking()) {
    // The request holds a Ref rather than this, so a component that has died before the queue runs
    // is skipped.
    scene->Defer([ref = Ref<Component>(this), enabled] {
      if (Component* c = ref.Get()) c->SetEnabled(enabled);
    });
    return;
  }
  enabled_ = enabled;
  if (!scene) return;
  // Marks the scene as walking, so edits made by OnEnable or OnDisable are queued instead of
  // changing the tree under this call.
  Scene::WalkScope walk(*scene);
  RefreshLive();
}

// The scene is told before and after the flag changes, so it unregisters the component under the
// old value and registers it under the new one. A component that is not live just stores the flag;
// RefreshLive registers it later.
void Component::SetWantsUpdate(bool wants) {
  if (wantsUpdate_ == wants) return;
  Scene* scene = live_ ? GetScene() : nullptr;
  if (scene) scene->UnregisterLive(this);
  wantsUpdate_ = wants;
  if (scene) scene->RegisterLive(this);
}

void Component::SetWantsFixedUpdate(bool wants) {
  if (wantsFixedUpdate_ == wants) return;
  Scene* scene = live_ ? GetScene() : nullptr;
  if (scene) scene->UnregisterLive(this);
  wantsFixedUpdate_ = wants;
  if (scene) scene->RegisterLive(this);
}

// Compares the wanted state with live_ and acts on a difference, so callers may call it after any
// change to enabled_, removed_, entered_ or the node's activity without firing a hook twice.
void Component::RefreshLive() {
  const bool should = enabled_ && !removed_ && entered_ && node_ && node_->activeInTree_;
  if (should == live_) return;
  live_ = should;
  Scene* scene = GetScene();
  if (should) {
    // Registered before OnEnable, so a hook that calls SetWantsUpdate finds an existing
    // registration to replace.
    if (scene) scene->RegisterLive(this);
    OnEnable();
  } else {
    OnDisable();
    StopOwnedWork();
    if (scene) scene->UnregisterLive(this);
  }
}

// ---------------------------------------------------------------------------
// Node: tree
// ---------------------------------------------------------------------------

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

bool Node::Deferring() const { return scene_ && scene_->Walking(); }

Node* Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

// Ownership passes to this node. A null child gives null.
Node* Node::AddChild(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  Node* raw = child.get();
  if (child->parent_) {
    Log::Error("Node::AddChild: '" + child->name_ + "' already has a parent; use SetParent to move it.");
    return raw;
  }
  if (Deferring()) {
    // A captured unique_ptr would make the lambda move-only; the shared holder keeps it copyable.
    // It owns the child until the queue runs, so the returned pointer is usable meanwhile, though
    // its parent is still null. If this node has died by then, the child is freed along with the
    // holder.
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(child));
    scene_->Defer([self = Ref<Node>(this), holder] {
      if (Node* parent = self.Get()) parent->AddChild(std::move(*holder));
    });
    return raw;
  }
  InsertChild(std::move(child), children_.size());
  return raw;
}

// The parent link and the slot in children_ must be in place before EnterScene, because
// RefreshActivity reads the parent's activity. An index past the end appends.
void Node::InsertChild(std::unique_ptr<Node> child, std::size_t index) {
  Node* raw = child.get();
  raw->parent_ = this;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  if (scene_) raw->EnterScene(scene_);
}

// Hands ownership to the caller, or null if the node is not a child here. It runs no hooks and
// leaves scene_ alone, so leaving the scene is up to the caller.
std::unique_ptr<Node> Node::TakeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  if (!parent) {
    Log::Error("Node::SetParent: '" + name_ + "' needs a parent; use Destroy() to remove it.");
    return;
  }
  // Moving under a descendant would cut the subtree off from the root and make it own itself in a
  // cycle.
  if (parent == this || IsAncestorOf(parent)) {
    Log::Error("Node::SetParent: '" + name_ + "' cannot move under itself or its own child '" + parent->name_ + "'.");
    return;
  }
  if (!parent_) {
    Log::Error("Node::SetParent: '" + name_ + "' is not owned by a parent; use AddChild.");
    return;
  }
  if (Deferring() || parent->Deferring()) {
    Scene* scene = scene_ ? scene_ : parent->scene_;
    scene->Defer([self = Ref<Node>(this), target = Ref<Node>(parent), keepWorldPosition] {
      if (self && target) self->SetParent(target.Get(), keepWorldPosition);
    });
    return;
  }
  // Measured before anything moves, since the world position depends on the old parent chain.
  const Vec2 world = keepWorldPosition ? WorldPosition() : Vec2{};
  Scene* oldScene = scene_;
  Scene* newScene = parent->scene_;
  // Leaves while still attached, so the exit hooks can see the old parent.
  if (oldScene && oldScene != newScene) LeaveScene();
  std::unique_ptr<Node> owned = parent_->TakeChild(this);
  // TakeChild has just cleared parent_, so the new link has to be set after it.
  parent_ = parent;
  parent->children_.push_back(std::move(owned));
  if (newScene && newScene != oldScene) {
    EnterScene(newScene);
  } else if (newScene) {
    // Within one scene a move can change activity alone, for example from a hidden parent to a
    // visible one.
    Scene::WalkScope walk(*newScene);
    RefreshActivity();
  }
  if (keepWorldPosition) SetWorldPosition(world);
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

// The index is the final position, clamped to the valid range: negative means first, too large
// means last.
void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  if (Deferring()) {
    scene_->Defer([self = Ref<Node>(this), index] {
      if (Node* n = self.Get()) n->SetSiblingIndex(index);
    });
    return;
  }
  auto& siblings = parent_->children_;
  const int last = static_cast<int>(siblings.size()) - 1;
  const int target = std::clamp(index, 0, last);
  const int current = SiblingIndex();
  if (target == current) return;
  std::unique_ptr<Node> owned = std::move(siblings[current]);
  // Erasing before inserting makes the target index right in both directions: moving A to 2 in A B
  // C D leaves B C D, then gives B C A D.
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + target, std::move(owned));
}

// The huge index relies on the clamp in SetSiblingIndex.
void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// Consumes one name per round and takes the first child that matches, so among siblings of equal
// name the earliest wins. An empty path returns this node, and a trailing slash is harmless:
// "Bar/" finds Bar. A missing name ends the search with null.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

// A node is not its own ancestor, which is why SetParent tests that case separately.
bool Node::IsAncestorOf(const Node* other) const {
  for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_) {
    if (n == this) return true;
  }
  return false;
}

void Node::Destroy() {
  if (destroyed_) return;
  if (Deferring()) {
    scene_->Defer([self = Ref<Node>(this)] {
      if (Node* n = self.Get()) n->Destroy();
    });
    return;
  }
  if (!parent_) {
    Log::Error("Node::Destroy: '" + name_ + "' has no parent (a scene root is destroyed with its scene).");
    return;
  }
  // Set before the hooks run, so a Destroy call from one of them returns at once.
  destroyed_ = true;
  // The local copy is needed because LeaveScene clears scene_, while Bury still has to be called
  // afterwards.
  if (Scene* scene = scene_) {
    LeaveScene();
    scene->Bury(parent_->TakeChild(this));
  } else {
    parent_->TakeChild(this);  // freed here: nothing in a scene can be running it
  }
}

// ---------------------------------------------------------------------------
// Node: lifecycle walks
// ---------------------------------------------------------------------------

void Node::EnterScene(Scene* scene) {
  // One scope covers all three passes: the whole subtree enters, then becomes ready, then is
  // enabled. OnEnable can therefore count on the components below being ready.
  Scene::WalkScope walk(*scene);
  struct Walker {
    // Parent first.
    static void Enter(Node& n, Scene* s) {
      // Set before the hooks so that Deferring() is true for this node and a child added to it
      // from a hook waits.
      n.scene_ = s;
      // Indexed because AddComponent appends at once even during a walk, which could invalidate
      // iterators. A component added to this node by a hook is picked up by this loop, and its
      // flags keep the queued sync from running the hooks again.
      for (std::size_t i = 0; i < n.components_.size(); ++i) {
        Component* c = n.components_[i].get();
        if (!c->entered_ && !c->removed_) {
          c->entered_ = true;
          c->OnEnterTree();
        }
      }
      for (auto& child : n.children_) Enter(*child, s);
    }
    // Children first.
    static void Ready(Node& n) {
      for (auto& child : n.children_) Ready(*child);
      for (std::size_t i = 0; i < n.components_.size(); ++i) {
        Component* c = n.components_[i].get();
        if (c->entered_ && !c->ready_) {
          // Leaving resets entered_ but not ready_, so a return to a scene repeats OnEnterTree and
          // skips OnReady.
          c->ready_ = true;
          c->OnReady();
        }
      }
    }
  };
  Walker::Enter(*this, scene);
  Walker::Ready(*this);
  RefreshActivity();
}

void Node::LeaveScene() {
  if (!scene_) return;
  Scene::WalkScope walk(*scene_);
  struct Walker {
    // Children backwards first, then the node itself.
    static void Leave(Node& n) {
      for (auto it = n.children_.rbegin(); it != n.children_.rend(); ++it) Leave(**it);
      // RefreshLive reads this flag, so it must be cleared first for the components to go down.
      n.activeInTree_ = false;
      for (auto it = n.components_.rbegin(); it != n.components_.rend(); ++it) (*it)->RefreshLive();
      // A separate loop, so that every component of the node is disabled before the first one gets
      // OnExitTree.
      for (auto it = n.components_.rbegin(); it != n.components_.rend(); ++it) {
        Component* c = it->get();
        if (c->entered_) {
          c->entered_ = false;
          c->OnExitTree();
        }
      }
      // Cleared last: RefreshLive finds the scene through this pointer and would otherwise skip
      // unregistering.
      n.scene_ = nullptr;
    }
  };
  Walker::Leave(*this);
}

// Recomputes activity from the parent's flag, so the parent must be up to date first. A node
// without a parent counts as active only if it is the scene's root.
void Node::RefreshActivity() {
  bool should = scene_ != nullptr && activeSelf_;
  if (should) should = parent_ ? parent_->activeInTree_ : (this == &scene_->Root());
  // What lies below depends on this flag, so an unchanged value means the subtree can be skipped.
  if (should == activeInTree_) return;
  if (should) {
    activeInTree_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
    for (auto& child : children_) child->RefreshActivity();
  } else {
    activeInTree_ = false;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->RefreshActivity();
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) (*it)->RefreshLive();
  }
}

void Node::SetActive(bool active) {
  // Tested before comparing with the current value: hiding and then showing a node within one walk
  // queues both requests, and the last one wins.
  if (Deferring()) {
    scene_->Defer([self = Ref<Node>(this), active] {
      if (Node* n = self.Get()) n->SetActive(active);
    });
    return;
  }
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Outside a scene the flag is just stored; EnterScene applies it later.
  if (!scene_) return;
  Scene::WalkScope walk(*scene_);
  RefreshActivity();
}

// The component is attached and stored at once, even during a walk, so Get finds it immediately.
// What may wait is the run of its hooks.
void Node::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->Attach(this);
  components_.push_back(std::move(component));
  if (!scene_) return;
  auto sync = [ref = Ref<Component>(raw)] {
    Component* c = ref.Get();
    // By the time a queued sync runs, the component may be gone, removed or out of the scene, or
    // an EnterScene walk may already have run its hooks; the checks cover each case.
    if (!c || c->removed_) return;
    Node& node = c->GetNode();
    if (!node.scene_) return;
    Scene::WalkScope walk(*node.scene_);
    if (!c->entered_) {
      c->entered_ = true;
      c->OnEnterTree();
    }
    if (!c->ready_) {
      c->ready_ = true;
      c->OnReady();
    }
    c->RefreshLive();
  };
  if (scene_->Walking()) {
    scene_->Defer(sync);
  } else {
    sync();
  }
}

void Node::RemoveComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
  if (it == components_.end() || component->removed_) return;
  if (Deferring()) {
    scene_->Defer([self = Ref<Node>(this), ref = Ref<Component>(component)] {
      if (self && ref) self->RemoveComponent(ref.Get());
    });
    return;
  }
  // Makes RefreshLive compute "not live" below and hides the component from Get while its exit
  // hooks run.
  component->removed_ = true;
  if (!scene_) {
    components_.erase(it);
    return;
  }
  Scene& scene = *scene_;
  {
    Scene::WalkScope walk(scene);
    component->RefreshLive();
    if (component->entered_) {
      component->entered_ = false;
      component->OnExitTree();
    }
  }
  // Searched again because a hook may have added components and reallocated the vector, leaving
  // the earlier iterator invalid.
  it = std::find_if(components_.begin(), components_.end(),
                    [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
  if (it == components_.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  components_.erase(it);
  // Buried rather than freed, since the call may come from one of the component's own methods.
  scene.BuryComponent(std::move(owned));
}

// ---------------------------------------------------------------------------
// Node: rectangle and transforms
// ---------------------------------------------------------------------------

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
Vec2 Node::ParentSize() const { return parent_ ? parent_->Size() : Vec2{}; }

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}
void Node::SetPivot(Vec2 pivot) { pivot_ = pivot; }
void Node::SetPosition(Vec2 position) { position_ = position; }
void Node::SetSizeDelta(Vec2 sizeDelta) { sizeDelta_ = sizeDelta; }
void Node::SetScale(Vec2 scale) { scale_ = scale; }
void Node::SetRotation(float degrees) { rotation_ = degrees; }

// A parent 400 wide with anchors 0 to 1 and a delta of -20 gives 380. Without a parent the size is
// just the delta.
Vec2 Node::Size() const { return (anchorMax_ - anchorMin_).Scaled(ParentSize()) + sizeDelta_; }

// Solves Size() for the delta using the parent's present size; with separated anchors, a later
// change of the parent changes this size too.
void Node::SetSize(Vec2 size) { sizeDelta_ = size - (anchorMax_ - anchorMin_).Scaled(ParentSize()); }

void Node::Stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {-(left + right), -(bottom + top)};
  // Converts insets to a pivot offset: left 10, right 30 and pivot 0.5 give 5 - 15 = -10. In a
  // parent 200 wide the node is 160 wide, its pivot sits at 90, and its left edge at 10.
  position_ = {left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y};
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The parent's rectangle is relative to the parent's pivot, so the result is in the parent's own
// space. For a centred parent 200 wide and anchors 0 to 1, the low anchor is -100 and a pivot of
// 0.5 adds 100, giving 0 plus the position.
Affine Node::LocalTransform() const {
  const Rect pr = ParentRect();
  const Vec2 anchorLow = pr.Min() + anchorMin_.Scaled(pr.Size());
  const Vec2 span = (anchorMax_ - anchorMin_).Scaled(pr.Size());
  const Vec2 pivotAt = anchorLow + span.Scaled(pivot_) + position_;
  return Affine::Compose(pivotAt, rotation_, scale_);
}

Affine Node::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const { return WorldTransform().Apply({0, 0}); }

void Node::SetWorldPosition(Vec2 world) {
  if (!parent_) {
    position_ += world - WorldPosition();
    return;
  }
  const Vec2 inParent = parent_->WorldToLocal(world);
  const Affine local = LocalTransform();
  // Moves by the difference from where the pivot is now, so the anchor part of the placement
  // cancels out and the anchors stay as they are.
  position_ += inParent - Vec2{local.tx, local.ty};
}

Rect Node::WorldBounds() const {
  const Rect r = LocalRect();
  // Under rotation any corner can be the extreme one, so all four are transformed: a 100 by 100
  // square turned 45 degrees has a box about 141 wide.
  const Affine w = WorldTransform();
  const Vec2 p0 = w.Apply(r.Min()), p1 = w.Apply(r.Max());
  const Vec2 p2 = w.Apply({r.x, r.y + r.height}), p3 = w.Apply({r.x + r.width, r.y});
  const float x0 = std::min({p0.x, p1.x, p2.x, p3.x}), x1 = std::max({p0.x, p1.x, p2.x, p3.x});
  const float y0 = std::min({p0.y, p1.y, p2.y, p3.y}), y1 = std::max({p0.y, p1.y, p2.y, p3.y});
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace freecell::engine
