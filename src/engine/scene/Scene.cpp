/*
 * Runs the scene's share of each frame. Updates go through flat lists of live components, while
 * layout, drawing and picking recurse from the root, combining transforms on the way down. Layout
 * and drawing hold a WalkScope, which queues structural edits until the outermost walk ends.
 * Destroyed nodes and removed components stay allocated until FlushDestroyed, so pointers to them
 * remain usable within the frame.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/ClipMask.h"
#include "engine/scene/HitBox.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/time/FrameLoop.h"

namespace freecell::engine {
namespace {

template <typename T>
T* LiveComponent(const Node& node) {
  // Looks only at the first component of the type: if that one is disabled, a second, enabled one
  // is not found.
  T* c = node.Get<T>();
  return c && c->IsActiveAndEnabled() ? c : nullptr;
}

void Compact(std::vector<Component*>& list) {
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// Nulls the slot instead of erasing it, because RunUpdates may be indexing the list. If a
// component disabling itself in slot 0 were erased, the next would slide into slot 0 and miss its
// turn.
void Forget(std::vector<Component*>& list, Component* component) {
  std::replace(list.begin(), list.end(), component, static_cast<Component*>(nullptr));
}

// A zero scale on either axis makes the determinant zero, and then there is no inverse to map a
// point back with.
bool Invertible(const Affine& m) { return m.a * m.d - m.b * m.c != 0.0f; }

// Takes all four corners because rotation can make any of them the extreme. The box then exceeds
// the rectangle: a 100 pixel square turned 45 degrees gives about 141 by 141.
Rect PixelBox(const Affine& toPixels, const Rect& r) {
  const Vec2 p[4] = {toPixels.Apply(r.Min()), toPixels.Apply(r.Max()),
                     toPixels.Apply({r.x, r.y + r.height}), toPixels.Apply({r.x + r.width, r.y})};
  Vec2 lo = p[0], hi = p[0];
  for (const Vec2& q : p) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  return Rect::FromCorners(lo, hi);
}

}  // namespace

Scene::WalkScope::~WalkScope() {
  // Only the outermost walk flushes. Edits may start walks of their own; the flag makes those
  // return here, leaving their new edits to the loop below.
  if (--scene_.walkDepth_ > 0 || scene_.flushingDeferred_) return;
  scene_.flushingDeferred_ = true;
  while (!scene_.deferred_.empty()) {
    // Moved out first, since a running edit may append to deferred_ and invalidate the iteration.
    // Such additions run in the next round, after the current batch.
    auto edits = std::move(scene_.deferred_);
    scene_.deferred_.clear();
    for (auto& edit : edits) edit();
  }
  scene_.flushingDeferred_ = false;
}

Scene::Scene(FrameLoop* loop) : loop_(loop), root_(std::make_unique<Node>("Root")) {
  // Replaces the default 100 by 100 size, so that any anchor on a child of the root resolves to
  // the same point.
  root_->SetSizeDelta({0, 0});
  root_->EnterScene(this);
}

Scene::~Scene() {
  // Leave hooks run while the tree and the scene's lists still exist; only then are the nodes
  // freed.
  root_->LeaveScene();
  root_.reset();
  graveyard_.clear();
  removedComponents_.clear();
}

// ---- screen and canvases --------------------------------------------------

void Scene::SetScreenSize(int pixelWidth, int pixelHeight) {
  screen_ = ScreenMetrics(pixelWidth, pixelHeight);
  for (const CanvasEntry& entry : canvases_) ApplyCanvas(entry.node, entry.scaler);
}

Node* Scene::AddCanvas(std::string name, CanvasScaler scaler) {
  Node* canvas = root_->CreateChild(std::move(name));
  canvases_.push_back({canvas, scaler});
  ApplyCanvas(canvas, scaler);
  return canvas;
}

Node* Scene::MainCanvas() const { return canvases_.empty() ? nullptr : canvases_.front().node; }

const CanvasScaler* Scene::ScalerOf(const Node* canvas) const {
  for (const CanvasEntry& entry : canvases_) {
    if (entry.node == canvas) return &entry.scaler;
  }
  return nullptr;
}

void Scene::ApplyCanvas(Node* canvas, const CanvasScaler& scaler) {
  const float factor = scaler.ScaleFactor(screen_);
  canvas->SetAnchor({0.5f, 0.5f});
  canvas->SetPivot({0.5f, 0.5f});
  canvas->SetPosition({0, 0});
  canvas->SetSizeDelta(scaler.CanvasSize(screen_));
  // Layout units to world units: with 2 pixels to a layout unit and 100 to a world unit, the scale
  // is 0.02.
  canvas->SetScale(factor / screen_.PixelsPerWorldUnit());
}

// ---- registries -----------------------------------------------------------

void Scene::RegisterLive(Component* component) {
  // A part that comes alive gets a frame to run and be seen in.
  if (loop_ != nullptr) loop_->RequestFrame();
  if (component->wantsUpdate_) updaters_.push_back(component);
  if (component->wantsFixedUpdate_) fixedUpdaters_.push_back(component);
}

void Scene::UnregisterLive(Component* component) {
  if (loop_ != nullptr) loop_->RequestFrame();
  Forget(updaters_, component);
  Forget(fixedUpdaters_, component);
}

void Scene::UnregisterHitBox(HitBox* box) {
  // Erased outright, unlike the updaters, because OverlapBox dereferences each entry without a
  // null check.
  hitBoxes_.erase(std::remove(hitBoxes_.begin(), hitBoxes_.end(), box), hitBoxes_.end());
}

// ---- queries --------------------------------------------------------------

namespace {

Node* Pick(Node& node, Vec2 world, const Affine& parentWorld) {
  if (!node.ActiveInTree()) return nullptr;
  const Affine world_ = parentWorld * node.LocalTransform();
  if (!Invertible(world_)) return nullptr;
  // Drops the whole subtree, so the search goes on with what lies behind. Interactable is not
  // consulted here: a blocked group can still be the hit.
  if (const OpacityGroup* group = LiveComponent<OpacityGroup>(node); group && !group->BlocksPointer()) {
    return nullptr;
  }
  const Vec2 local = world_.Inverse().Apply(world);
  const bool inside = node.LocalRect().Contains(local);
  // Without a clip mask, children may be hit outside their parent's rectangle, so being outside
  // ends the search only here.
  if (!inside && LiveComponent<ClipMask>(node)) return nullptr;
  // Last child first, and children before the node itself: the reverse of the drawing order, so
  // the first hit is the top-most.
  for (std::size_t i = node.ChildCount(); i-- > 0;) {
    if (Node* hit = Pick(*node.Child(i), world, world_)) return hit;
  }
  return node.Touchable() && inside ? &node : nullptr;
}

}  // namespace

Node* Scene::PickTouchable(Vec2 world) const { return Pick(*root_, world, Affine{}); }

std::vector<HitBox*> Scene::OverlapBox(Vec2 center, Vec2 size, std::string_view layer) const {
  const Rect query = Rect::FromCenter(center, size);
  std::vector<HitBox*> hits;
  for (HitBox* box : hitBoxes_) {
    if (box->Layer() == layer && box->WorldBox().Overlaps(query)) hits.push_back(box);
  }
  return hits;
}

// ---- frame work -------------------------------------------------------------

void Scene::RunUpdates(float deltaTime) {
  // The count is fixed up front: components that come alive during the pass are appended and wait
  // for the next one. Indexing is needed because appending may reallocate the list.
  const std::size_t count = updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (c && c->live_) c->Update(deltaTime);
  }
  Compact(updaters_);
}

void Scene::RunFixedUpdates(float step) {
  // Same scheme as RunUpdates: nulled slots are skipped, newcomers wait for the next step, and
  // compaction follows the loop.
  const std::size_t count = fixedUpdaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = fixedUpdaters_[i];
    if (c && c->live_) c->FixedUpdate(step);
  }
  Compact(fixedUpdaters_);
}

void Scene::ArrangeNode(Node& node) {
  if (!node.ActiveInTree()) return;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component* c = node.ComponentAt(i);
    // A node's own groups run before the recursion, so nested groups work from the size their
    // parent has just given them.
    if (c->IsActiveAndEnabled()) c->ArrangeChildren();
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) ArrangeNode(*node.Child(i));
}

void Scene::UpdateLayout() {
  // Queues structural edits, so the child lists being indexed do not change under the walk.
  WalkScope walk(*this);
  ArrangeNode(*root_);
}

void Scene::DrawNode(Node& node, DrawContext& parent) {
  if (!node.ActiveInTree()) return;
  DrawContext context{parent.painter, parent.screen, parent.toPixels * node.LocalTransform(), parent.opacity};
  if (const OpacityGroup* group = LiveComponent<OpacityGroup>(node)) {
    context.opacity *= group->Opacity();
    // Returns before PushClip, which keeps pushes and pops balanced. Opacities multiply: 0.5
    // inside 0.5 draws at 0.25.
    if (context.opacity <= 0.0f) return;
  }
  const bool clips = LiveComponent<ClipMask>(node) != nullptr;
  // The clip covers the node's own components as well as its children.
  if (clips) context.painter.PushClip(PixelBox(context.toPixels, node.LocalRect()));
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component* c = node.ComponentAt(i);
    if (c->IsActiveAndEnabled()) c->Draw(context);
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawNode(*node.Child(i), context);
  if (clips) context.painter.PopClip();
}

void Scene::Draw(Painter& painter) {
  WalkScope walk(*this);
  DrawContext context{painter, screen_, screen_.WorldToPixelTransform(), 1.0f};
  DrawNode(*root_, context);
}

void Scene::FlushDestroyed() {
  // Frees the objects, so no callback of theirs may still be running.
  graveyard_.clear();
  removedComponents_.clear();
  Compact(updaters_);
  Compact(fixedUpdaters_);
}

}  // namespace freecell::engine
