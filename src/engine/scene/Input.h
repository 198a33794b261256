#pragma once
// Input: mouse and touch as one pointer, keys, and the app's pause, resume,
// focus and quit. Platform events (or a test) are queued with Push…; the
// loop's input phase dispatches them in order:
//  - a press goes to the top-most touchable node under the pointer
//    (Scene::PickTouchable) and from there to the nearest node, itself or
//    above, that has PointerHandler components; all of them are told;
//  - drags and the release go to that same node, wherever the pointer is;
//  - a release over the same handler node is also a click;
//  - a touchable node with no handler above it swallows the press (input
//    blockers); so does anything under a non-interactable opacity group;
//  - when the app resumes while a press is held, the release is delivered
//    at once, as if the finger had been lifted;
//  - CancelPress() hands a held press back: its handlers get the release
//    now and no click follows (a scroll area taking over a drag that began
//    on a button inside it);
//  - the wheel goes to the handlers under the pointer, nearest first, until
//    one takes it;
//  - typed text arrives only while text input is on (SetTextInput), which
//    also brings up a phone's keyboard.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Geometry.h"
#include "engine/scene/Ref.h"

namespace freecell::engine {

class Node;
class Scene;

// Rotate is F2 or Ctrl+R; the desktop shortcuts: Undo Ctrl+Z, Hint H,
// NewDeal N, Fullscreen F11; Digit0 the 0 key (a developer shortcut).
enum class Key { Back, Rotate, Enter, Space, Left, Right, Up, Down, Backspace, Undo, Hint, NewDeal, Fullscreen, Digit0,
                 FrameTime, DeveloperPanel,  // F3, F12: the developer overlay and panel
                 Other };
enum class AppEvent { Pause, Resume, FocusGained, FocusLost, Quit };

struct PointerEvent {
  Vec2 pixel;       // where the pointer is, in pixels
  Vec2 world;       // the same point in world units
  Vec2 worldDelta;  // movement since the previous event of this press
  Node* target;     // the node the handler sits on
};

// Mixed into a component to receive the pointer.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  // Wheel or trackpad scroll over the handler (layout-sized steps, y up is
  // away from the user); true when it was used.
  virtual bool OnPointerScroll(const PointerEvent&, Vec2 /*delta*/) { return false; }
};

class Input {
 public:
  explicit Input(Scene& scene);

  // ---- queueing (platform layer, tests)
  void PushPointerDown(Vec2 pixel);
  void PushPointerMove(Vec2 pixel);
  void PushPointerUp(Vec2 pixel);
  void PushKey(Key key);
  void PushAppEvent(AppEvent event);
  // One wheel step is 1 (SDL's notch), y positive away from the user.
  void PushScroll(Vec2 pixel, Vec2 delta);
  // UTF-8 text typed on a keyboard (dropped unless text input is on).
  void PushText(std::string text);

  // ---- state
  bool IsPointerDown() const { return down_; }
  // Events wait for the next input phase.
  bool HasQueued() const { return !queue_.empty(); }
  Vec2 PointerPixel() const { return pixel_; }
  Vec2 PointerWorld() const;
  // The node whose handlers got the current press, or null.
  Node* PressedNode() const { return pressed_.Get(); }
  // Whether the key went down during this frame's input phase.
  bool WasPressed(Key key) const { return pressedKeys_.count(key) > 0; }
  bool BackPressed() const { return WasPressed(Key::Back); }

  // ---- the current press
  // Releases the held press for its handlers without a click; later drags
  // and the release of that press go nowhere.
  void CancelPress();

  // ---- text input
  bool TextInputOn() const { return textInput_; }
  void SetTextInput(bool on);
  // The platform's switch (the engine's: SDL's text input and keyboard).
  void SetTextInputSwitch(std::function<void(bool)> platformSwitch) { textInputSwitch_ = std::move(platformSwitch); }

  // ---- events (raised during dispatch)
  Event<> OnBack;
  Event<Key> OnKey;
  Event<AppEvent> OnApp;
  Event<const std::string&> OnText;
  // Every press and release, whatever it hit (idle timers, analytics).
  Event<const PointerEvent&> OnAnyPointerDown;
  Event<const PointerEvent&> OnAnyPointerUp;

  // The loop's input phase.
  void Dispatch();

 private:
  enum class Kind { Down, Move, Up, KeyDown, App, Scroll, Text };
  struct Queued {
    Kind kind;
    Vec2 pixel;
    Key key = Key::Other;
    AppEvent app = AppEvent::Pause;
    Vec2 delta{};
    std::string text{};
  };

  void Down(Vec2 pixel);
  void Move(Vec2 pixel);
  void Up(Vec2 pixel);
  void Scroll(Vec2 pixel, Vec2 delta);
  PointerEvent MakeEvent(Vec2 pixel, Node* target);

  Scene& scene_;
  std::vector<Queued> queue_;
  std::set<Key> pressedKeys_;
  bool down_ = false;
  Vec2 pixel_{};
  Vec2 lastWorld_{};
  Ref<Node> pressed_;
  bool textInput_ = false;
  std::function<void(bool)> textInputSwitch_;
};

// The nearest node, `node` or above, with a live PointerHandler; or null.
Node* FindPointerHandlerNode(Node* node);

}  // namespace freecell::engine
