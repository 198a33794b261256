#pragma once
// The scene: the node tree rooted in world space, the canvases laid over the
// screen, and what the frame loop asks of the tree each frame (updates, fixed
// steps, layout, drawing, freeing destroyed nodes), plus the pointer pick and
// the box-overlap query over hit boxes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Units.h"

namespace freecell::engine {

class FrameLoop;
class HitBox;
class Painter;
struct DrawContext;

class Scene {
 public:
  explicit Scene(FrameLoop* loop = nullptr);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The world-space root: its children are placed in world units.
  Node& Root() { return *root_; }
  FrameLoop* Loop() const { return loop_; }

  // ---- screen and canvases
  void SetScreenSize(int pixelWidth, int pixelHeight);
  const ScreenMetrics& Screen() const { return screen_; }
  // A canvas: a child of the root sized to the screen in layout units and
  // scaled to world units; it follows every screen change. Canvases draw in
  // the order they were added (later on top).
  Node* AddCanvas(std::string name, CanvasScaler scaler = CanvasScaler::Expand());
  // The first canvas added, or null.
  Node* MainCanvas() const;
  const CanvasScaler* ScalerOf(const Node* canvas) const;

  // ---- queries
  // The top-most touchable node under a world point: the last drawn one,
  // skipping inactive nodes, clipped-away areas and opacity groups that let
  // the pointer through.
  Node* PickTouchable(Vec2 world) const;
  // Hit boxes on `layer` whose world box overlaps the box centred on `center`
  // with `size` (world units, not rotated), in the order they were enabled.
  std::vector<HitBox*> OverlapBox(Vec2 center, Vec2 size, std::string_view layer) const;

  // ---- what the frame loop runs
  void RunUpdates(float deltaTime);
  void RunFixedUpdates(float step);
  // Runs every layout group top-down (parents before their children).
  void UpdateLayout();
  void Draw(Painter& painter);
  // Frees nodes destroyed and components removed this frame.
  void FlushDestroyed();

  // True while a lifecycle walk runs; edits are queued meanwhile.
  bool Walking() const { return walkDepth_ > 0; }

 private:
  friend class Node;
  friend class Component;
  friend class HitBox;

  class WalkScope {
   public:
    explicit WalkScope(Scene& scene) : scene_(scene) { ++scene_.walkDepth_; }
    ~WalkScope();
   private:
    Scene& scene_;
  };

  void Defer(std::function<void()> edit) { deferred_.push_back(std::move(edit)); }
  void Bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
  void BuryComponent(std::unique_ptr<Component> component) { removedComponents_.push_back(std::move(component)); }
  void RegisterLive(Component* component);
  void UnregisterLive(Component* component);
  void RegisterHitBox(HitBox* box) { hitBoxes_.push_back(box); }
  void UnregisterHitBox(HitBox* box);
  void ApplyCanvas(Node* canvas, const CanvasScaler& scaler);
  static void ArrangeNode(Node& node);
  static void DrawNode(Node& node, DrawContext& parent);

  FrameLoop* loop_;
  ScreenMetrics screen_{540, 960};
  std::unique_ptr<Node> root_;
  struct CanvasEntry {
    Node* node;
    CanvasScaler scaler;
  };
  std::vector<CanvasEntry> canvases_;
  std::vector<Component*> updaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<HitBox*> hitBoxes_;
  std::vector<std::function<void()>> deferred_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::vector<std::unique_ptr<Component>> removedComponents_;
  int walkDepth_ = 0;
  bool flushingDeferred_ = false;
};

}  // namespace freecell::engine
