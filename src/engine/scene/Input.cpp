/*
 * Queues platform events and, once per dispatch, replays them in order as presses, drags,
 * releases, clicks, scrolls and key events. A press picks its handler node once and keeps it in a
 * Ref, so later moves and the release go there without picking again. Whether the pointer is down
 * is tracked apart from that node, because a press may hit nothing or be cancelled while still
 * held.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/Scene.h"

namespace freecell::engine {
namespace {

template <typename Call>
void ForEachHandler(Node& node, Call call) {
  // Handlers may disable or destroy things; walk a snapshot of live ones.
  std::vector<Ref<Component>> handlers;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component* c = node.ComponentAt(i);
    if (c->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(c)) handlers.emplace_back(c);
  }
  for (const Ref<Component>& ref : handlers) {
    // Checked again just before the call, as an earlier handler in this same round may have
    // disabled or destroyed this one.
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<PointerHandler*>(c));
  }
}

}  // namespace

Node* FindPointerHandlerNode(Node* node) {
  for (Node* n = node; n; n = n->Parent()) {
    for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
      Component* c = n->ComponentAt(i);
      if (c->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(c)) return n;
    }
  }
  return nullptr;
}

Input::Input(Scene& scene) : scene_(scene) {}

void Input::PushPointerDown(Vec2 pixel) { queue_.push_back({Kind::Down, pixel}); }
void Input::PushPointerMove(Vec2 pixel) { queue_.push_back({Kind::Move, pixel}); }
void Input::PushPointerUp(Vec2 pixel) { queue_.push_back({Kind::Up, pixel}); }
void Input::PushKey(Key key) { queue_.push_back({Kind::KeyDown, {}, key}); }
void Input::PushAppEvent(AppEvent event) { queue_.push_back({Kind::App, {}, Key::Other, event}); }
void Input::PushScroll(Vec2 pixel, Vec2 delta) { queue_.push_back({Kind::Scroll, pixel, Key::Other, AppEvent::Pause, delta}); }
void Input::PushText(std::string text) {
  queue_.push_back({Kind::Text, {}, Key::Other, AppEvent::Pause, {}, std::move(text)});
}

void Input::SetTextInput(bool on) {
  if (textInput_ == on) return;
  textInput_ = on;
  if (textInputSwitch_) textInputSwitch_(on);
}

void Input::CancelPress() {
  Node* node = pressed_.Get();
  if (!down_ || node == nullptr) return;
  // Cleared before the handlers run, so a CancelPress made from inside OnPointerUp finds nothing
  // to release. The pointer still counts as down, and the real release later raises only
  // OnAnyPointerUp, with a null target.
  pressed_ = nullptr;
  const PointerEvent event = MakeEvent(pixel_, node);
  ForEachHandler(*node, [&](PointerHandler& h) { h.OnPointerUp(event); });
}

Vec2 Input::PointerWorld() const { return scene_.Screen().PixelToWorld(pixel_); }

// Moves lastWorld_ forward as a side effect, so call it once per input event: going from (10, 0)
// to (14, 3) gives a delta of (4, 3), and a second call would give zero.
PointerEvent Input::MakeEvent(Vec2 pixel, Node* target) {
  const Vec2 world = scene_.Screen().PixelToWorld(pixel);
  PointerEvent e{pixel, world, world - lastWorld_, target};
  lastWorld_ = world;
  return e;
}

void Input::Dispatch() {
  // Cleared here and not at the end, so WasPressed keeps answering for the rest of the frame,
  // until the next dispatch.
  pressedKeys_.clear();
  // Handlers may queue more (a test helper, a synthetic release); those wait
  // for the next frame.
  std::vector<Queued> events;
  events.swap(queue_);
  for (const Queued& q : events) {
    switch (q.kind) {
      case Kind::Down: Down(q.pixel); break;
      case Kind::Move: Move(q.pixel); break;
      case Kind::Up: Up(q.pixel); break;
      case Kind::KeyDown:
        pressedKeys_.insert(q.key);
        OnKey.Raise(q.key);
        if (q.key == Key::Back) OnBack.Raise();
        break;
      case Kind::App:
        // The release comes before OnApp, so listeners to Resume already see the pointer up.
        if (q.app == AppEvent::Resume && down_) Up(pixel_);
        OnApp.Raise(q.app);
        break;
      case Kind::Scroll: Scroll(q.pixel, q.delta); break;
      case Kind::Text:
        if (textInput_) OnText.Raise(q.text);
        break;
    }
  }
}

void Input::Down(Vec2 pixel) {
  if (down_) Up(pixel_);  // one pointer: a second touch ends the first
  down_ = true;
  pixel_ = pixel;
  // Set before MakeEvent so that a press reports no movement from wherever the last one ended.
  lastWorld_ = scene_.Screen().PixelToWorld(pixel);
  Node* hit = scene_.PickTouchable(lastWorld_);
  Node* handlerNode = FindPointerHandlerNode(hit);
  // The press is dropped here and does not climb to a handler further up.
  if (handlerNode && !IsInteractableInTree(*handlerNode)) handlerNode = nullptr;
  pressed_ = handlerNode;
  const PointerEvent event = MakeEvent(pixel, handlerNode);
  if (handlerNode) ForEachHandler(*handlerNode, [&](PointerHandler& h) { h.OnPointerDown(event); });
  OnAnyPointerDown.Raise(event);
}

void Input::Move(Vec2 pixel) {
  pixel_ = pixel;
  if (!down_) {
    lastWorld_ = scene_.Screen().PixelToWorld(pixel);
    return;
  }
  Node* node = pressed_.Get();
  const PointerEvent event = MakeEvent(pixel, node);
  if (node) ForEachHandler(*node, [&](PointerHandler& h) { h.OnPointerDrag(event); });
}

void Input::Up(Vec2 pixel) {
  if (!down_) return;
  // Both the flag and the node are reset before any handler runs, so code called from OnPointerUp
  // sees the press as over.
  down_ = false;
  pixel_ = pixel;
  Node* node = pressed_.Get();
  pressed_ = nullptr;
  const PointerEvent event = MakeEvent(pixel, node);
  if (node) {
    ForEachHandler(*node, [&](PointerHandler& h) { h.OnPointerUp(event); });
    // Picked after OnPointerUp, so anything the handlers moved or hid counts towards whether this
    // is a click.
    Node* over = FindPointerHandlerNode(scene_.PickTouchable(event.world));
    if (over == node && node->ActiveInTree() && IsInteractableInTree(*node)) {
      ForEachHandler(*node, [&](PointerHandler& h) { h.OnPointerClick(event); });
    }
  }
  OnAnyPointerUp.Raise(event);
}

void Input::Scroll(Vec2 pixel, Vec2 delta) {
  const Vec2 world = scene_.Screen().PixelToWorld(pixel);
  for (Node* n = FindPointerHandlerNode(scene_.PickTouchable(world)); n; n = FindPointerHandlerNode(n->Parent())) {
    if (!IsInteractableInTree(*n)) return;
    const PointerEvent event{pixel, world, {}, n};
    bool taken = false;
    // The call stands left of the || so that every handler on the node hears the scroll, even
    // after one has taken it.
    ForEachHandler(*n, [&](PointerHandler& h) { taken = h.OnPointerScroll(event, delta) || taken; });
    if (taken) return;
  }
}

}  // namespace freecell::engine
