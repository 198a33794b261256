#pragma once
// Tweens: a value driven from where it is to a target over a duration, with
// a delay, an easing curve, loops and a completion.
//
//   tweens.Move(card, {0, -200}, 0.3f).SetEase(Ease::OutCirc).OnComplete([] { ... });
//   auto flight = tweens.MoveWorld(clone, target, 0.25f).SetEase(Ease::InOutCubic);
//   flight.Complete();   // jump to the end and run the completion now
//   flight.Kill();       // stop where it is, no completion
//
// Timing: a tween starts counting on the frame after the one it was made in
// (the current frame's time had already passed when it was made), waits out
// its delay, then captures its start value and runs. Tweens that finish in
// the same frame complete in the order they were made. A tween whose target
// node is destroyed stops silently.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/scene/Ref.h"
#include "engine/time/Ease.h"

namespace freecell::engine {

class Clock;
class Node;
class ImageView;
class TextView;
class OpacityGroup;

enum class LoopType { Restart, Yoyo };

namespace detail {
struct TweenState;
}

// A weak handle: empty, finished or killed tweens are inactive, and every
// call on an inactive handle does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // `count` plays (-1 for ever); Yoyo plays every other one backwards.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  // Counts real time, ignoring the clock's time scale.
  TweenHandle& SetUnscaled(bool unscaled = true);
  TweenHandle& OnComplete(std::function<void()> onComplete);

  bool IsActive() const;
  // Jumps to the end (of the last loop) and runs the completion.
  void Complete();
  // Stops without the completion.
  void Kill();

 private:
  friend class TweenManager;
  explicit TweenHandle(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}
  std::weak_ptr<detail::TweenState> state_;
};

class TweenManager {
 public:
  explicit TweenManager(const Clock& clock);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // ---- generic: `apply` receives the interpolated value each frame.
  TweenHandle Float(float from, float to, float duration, std::function<void(float)> apply,
                    Node* target = nullptr);
  TweenHandle Vector(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> apply,
                     Node* target = nullptr);
  // A value read when the tween starts (after its delay).
  TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                 Node* target = nullptr);

  // ---- node properties (layout units of the parent, degrees, factors)
  TweenHandle Move(Node* node, Vec2 to, float duration);
  TweenHandle MoveX(Node* node, float x, float duration);
  TweenHandle MoveY(Node* node, float y, float duration);
  TweenHandle MoveWorld(Node* node, Vec2 worldTo, float duration);
  TweenHandle Scale(Node* node, Vec2 to, float duration);
  TweenHandle Scale(Node* node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }
  TweenHandle ScaleX(Node* node, float to, float duration);
  TweenHandle Rotate(Node* node, float degrees, float duration);
  TweenHandle Size(Node* node, Vec2 to, float duration);

  // ---- component properties
  TweenHandle Fade(OpacityGroup* group, float to, float duration);
  TweenHandle Fade(ImageView* image, float alpha, float duration);
  TweenHandle Fade(TextView* text, float alpha, float duration);
  TweenHandle Tint(ImageView* image, Color to, float duration);
  TweenHandle Tint(TextView* text, Color to, float duration);
  TweenHandle Fill(ImageView* image, float to, float duration);

  // ---- punches: the value swings towards start + punch and back to start
  TweenHandle PunchPosition(Node* node, Vec2 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
  TweenHandle PunchScale(Node* node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

  // ---- bulk
  // Every tween of `node` (made with it as the target).
  void CompleteAll(const Node* node);
  void KillAll(const Node* node);
  // Every tween; completions made meanwhile are completed too.
  void CompleteAll();
  void KillAll();
  std::size_t ActiveCount() const;

  // Advances every tween by the clock's frame (the loop's tween phase).
  void Tick();

 private:
  TweenHandle Add(std::shared_ptr<detail::TweenState> state);

  const Clock& clock_;
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
  bool ticking_ = false;
};

}  // namespace freecell::engine
