/*
 * Runs every tween from one list of shared states. A factory method packs its start reading and
 * its write into two closures, Add stamps the state with the clock's frame and stores it, and the
 * caller gets a weak handle for adjusting, completing or killing it. Tick then advances each live
 * state, which captures its start once the delay is over, applies eased progress and finally runs
 * its completion. Finishing or killing only clears the alive flag; the entry stays in the list
 * until Tick erases it, so other loops must check the flag.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/TextView.h"
#include "engine/time/Clock.h"

namespace freecell::engine {

namespace detail {

struct TweenState {
  Ref<Node> target;
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  std::function<void()> capture;       // reads the start value
  std::function<void(float)> apply;    // eased progress, 0 = start, 1 = end
  std::function<void()> onComplete;
  std::uint64_t birthFrame = 0;
  double elapsed = 0.0;
  bool started = false;
  bool alive = true;

  // Both tests are needed: a null Get() alone would also match a tween made with no target, and
  // such a tween has to keep running.
  bool TargetGone() const { return target.WasSet() && !target.Get(); }

  // A Yoyo with an even number of loops ends where it began: 2 loops rest at progress 0, 3 loops
  // at 1. An endless tween that is completed by hand ends at 1.
  float FinalProgress() const {
    const bool backwards = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    return Evaluate(ease, backwards ? 0.0f : 1.0f);
  }

  // Reached from both Advance and Finish, so the flag keeps a tween that is already running from
  // capturing a half-moved value as its start.
  void Start() {
    if (started) return;
    started = true;
    if (capture) capture();
  }

  // Runs the completion last, after the tween is marked finished, so the
  // completion may start a new tween on the same target.
  void Finish() {
    // A tween completed during its delay has not read its start yet. Without this call an even
    // Yoyo would write the default value of the captured variable instead of the real start.
    Start();
    if (apply) apply(FinalProgress());
    alive = false;
    // The callback runs from a local, so it and what it captured are released as soon as it
    // returns, even if a snapshot still holds the state.
    if (auto done = std::move(onComplete)) done();
  }

  void Advance(float dt) {
    // Counts the delay as well as the playing time; progress is worked out from the difference
    // below.
    elapsed += dt;
    if (elapsed + 1e-7 < delay) return;
    Start();
    // Time beyond the delay is not lost: a delay of 0.1 and a first step of 0.25 start the tween
    // 0.15 seconds in.
    const double played = elapsed - delay;
    constexpr double kEpsilon = 1e-6;
    // The duration test comes first because it also guards the divisions below, and it makes a
    // zero-length tween finish even when it loops for ever. The epsilon absorbs rounding in the
    // summed frame times, which could otherwise leave a tween a hair short of its end for one more
    // frame.
    if (duration <= 0.0f || (loops > 0 && played + kEpsilon >= static_cast<double>(duration) * loops)) {
      Finish();
      return;
    }
    // With a duration of 0.5 and 0.875 played, cycle is 1 and local is 0.75. An odd cycle of a
    // Yoyo mirrors that to 0.25.
    const double cycle = std::floor(played / duration);
    float local = static_cast<float>((played - cycle * duration) / duration);
    if (loopType == LoopType::Yoyo && static_cast<long long>(cycle) % 2 == 1) local = 1.0f - local;
    // Easing follows the mirroring, so a backward pass retraces the forward curve in reverse.
    if (apply) apply(Evaluate(ease, local));
  }
};

}  // namespace detail

using detail::TweenState;

// ---- handle -----------------------------------------------------------------

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}

// Negative delays become 0. Changing the delay of a running tween shifts its position, since
// progress is elapsed time minus delay.
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto s = state_.lock()) s->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (auto s = state_.lock()) {
    // Zero must not be stored, because Advance treats any count below 1 as endless.
    s->loops = count == 0 ? 1 : count;
    s->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (auto s = state_.lock()) s->unscaled = unscaled;
  return *this;
}

// There is one completion slot, so a second call replaces the first callback.
TweenHandle& TweenHandle::OnComplete(std::function<void()> onComplete) {
  if (auto s = state_.lock()) s->onComplete = std::move(onComplete);
  return *this;
}

// Locking is not enough, since a finished or killed state lives on until the next cleanup in Tick.
bool TweenHandle::IsActive() const {
  auto s = state_.lock();
  return s && s->alive && !s->TargetGone();
}

// The locked pointer keeps the state alive while its completion runs. A completion that calls this
// on its own tween returns at once, because Finish has already cleared the flag.
void TweenHandle::Complete() {
  auto s = state_.lock();
  if (!s || !s->alive) return;
  // The closures hold raw pointers to the node or component, so they must not run once the node is
  // gone; the completion is skipped too.
  if (s->TargetGone()) {
    s->alive = false;
    return;
  }
  s->Finish();
}

void TweenHandle::Kill() {
  if (auto s = state_.lock()) s->alive = false;
}

// ---- manager ----------------------------------------------------------------

TweenManager::TweenManager(const Clock& clock) : clock_(clock) {}
TweenManager::~TweenManager() = default;

// The frame stamp is what holds the tween back until a later frame. The handle is built first
// because the move leaves the local pointer empty.
TweenHandle TweenManager::Add(std::shared_ptr<TweenState> state) {
  state->birthFrame = clock_.Frame();
  TweenHandle handle(state);
  tweens_.push_back(std::move(state));
  return handle;
}

// Needs no capture, as the start is fixed by the caller. A target only ties the tween to a node's
// lifetime and to the per-node bulk calls.
TweenHandle TweenManager::Float(float from, float to, float duration, std::function<void(float)> apply,
                                Node* target) {
  auto s = std::make_shared<TweenState>();
  s->target = target;
  s->duration = duration;
  s->apply = [from, to, apply = std::move(apply)](float p) { apply(Lerp(from, to, p)); };
  return Add(std::move(s));
}

TweenHandle TweenManager::Vector(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> apply,
                                 Node* target) {
  auto s = std::make_shared<TweenState>();
  s->target = target;
  s->duration = duration;
  s->apply = [from, to, apply = std::move(apply)](float p) { apply(Lerp(from, to, p)); };
  return Add(std::move(s));
}

TweenHandle TweenManager::To(std::function<float()> get, std::function<void(float)> set, float to,
                             float duration, Node* target) {
  auto s = std::make_shared<TweenState>();
  // The start lives on the heap because two separate closures share it: capture fills it in and
  // apply reads it.
  auto from = std::make_shared<float>(0.0f);
  s->target = target;
  s->duration = duration;
  s->capture = [from, get = std::move(get)] { *from = get(); };
  s->apply = [from, to, set = std::move(set)](float p) { set(Lerp(*from, to, p)); };
  return Add(std::move(s));
}

namespace {

// A tween of one node property: capture reads it, write sets it.
template <typename Value, typename Read, typename Write>
std::shared_ptr<TweenState> PropertyTween(Node* target, float duration, Value to, Read read, Write write) {
  auto s = std::make_shared<TweenState>();
  // Shared by the two closures below; a plain local copied into each would leave the write side
  // with the default value.
  auto from = std::make_shared<Value>();
  s->target = target;
  s->duration = duration;
  s->capture = [from, read] { *from = read(); };
  s->apply = [from, to, write](float p) { write(Lerp(*from, to, p)); };
  return s;
}

// The empty handle lets a chain such as SetEase().OnComplete() go on harmlessly, but that
// completion will never run.
TweenHandle Refused(const char* what) {
  Log::Error(std::string("Tween of ") + what + ": no target given; nothing will move.");
  return {};
}

}  // namespace

TweenHandle TweenManager::Move(Node* node, Vec2 to, float duration) {
  if (!node) return Refused("position");
  return Add(PropertyTween(node, duration, to, [node] { return node->Position(); },
                           [node](Vec2 v) { node->SetPosition(v); }));
}

// Reads the other axis afresh at each write, so MoveX and MoveY can run on the same node at the
// same time.
TweenHandle TweenManager::MoveX(Node* node, float x, float duration) {
  if (!node) return Refused("position");
  return Add(PropertyTween(node, duration, x, [node] { return node->Position().x; },
                           [node](float v) { node->SetPosition({v, node->Position().y}); }));
}

TweenHandle TweenManager::MoveY(Node* node, float y, float duration) {
  if (!node) return Refused("position");
  return Add(PropertyTween(node, duration, y, [node] { return node->Position().y; },
                           [node](float v) { node->SetPosition({node->Position().x, v}); }));
}

TweenHandle TweenManager::MoveWorld(Node* node, Vec2 worldTo, float duration) {
  if (!node) return Refused("world position");
  return Add(PropertyTween(node, duration, worldTo, [node] { return node->WorldPosition(); },
                           [node](Vec2 v) { node->SetWorldPosition(v); }));
}

TweenHandle TweenManager::Scale(Node* node, Vec2 to, float duration) {
  if (!node) return Refused("scale");
  return Add(PropertyTween(node, duration, to, [node] { return node->Scale(); },
                           [node](Vec2 v) { node->SetScale(v); }));
}

TweenHandle TweenManager::ScaleX(Node* node, float to, float duration) {
  if (!node) return Refused("scale");
  return Add(PropertyTween(node, duration, to, [node] { return node->Scale().x; },
                           [node](float v) { node->SetScale({v, node->Scale().y}); }));
}

// Interpolates the plain number and does not look for the shortest way round: 350 to 10 passes
// through 180.
TweenHandle TweenManager::Rotate(Node* node, float degrees, float duration) {
  if (!node) return Refused("rotation");
  return Add(PropertyTween(node, duration, degrees, [node] { return node->Rotation(); },
                           [node](float v) { node->SetRotation(v); }));
}

TweenHandle TweenManager::Size(Node* node, Vec2 to, float duration) {
  if (!node) return Refused("size");
  return Add(PropertyTween(node, duration, to, [node] { return node->Size(); },
                           [node](Vec2 v) { node->SetSize(v); }));
}

// The target is the component's node, so destroying the node stops the tween. The component itself
// has to live as long as the tween can run.
TweenHandle TweenManager::Fade(OpacityGroup* group, float to, float duration) {
  if (!group) return Refused("opacity");
  return Add(PropertyTween(&group->GetNode(), duration, to, [group] { return group->Opacity(); },
                           [group](float v) { group->SetOpacity(v); }));
}

TweenHandle TweenManager::Fade(ImageView* image, float alpha, float duration) {
  if (!image) return Refused("image opacity");
  return Add(PropertyTween(&image->GetNode(), duration, alpha, [image] { return image->GetColor().Alpha(); },
                           [image](float v) {
                             // Clamped because an ease may leave 0..1 and the cast to 8 bits would
                             // wrap: 1.1 gives 281, stored as 25. Rounding turns 0.5 into 128.
                             const float a = std::clamp(v, 0.0f, 1.0f) * 255.0f;
                             image->SetColor(image->GetColor().WithAlpha(static_cast<std::uint8_t>(std::lround(a))));
                           }));
}

TweenHandle TweenManager::Fade(TextView* text, float alpha, float duration) {
  if (!text) return Refused("text opacity");
  return Add(PropertyTween(&text->GetNode(), duration, alpha, [text] { return text->GetColor().Alpha(); },
                           [text](float v) {
                             const float a = std::clamp(v, 0.0f, 1.0f) * 255.0f;
                             text->SetColor(text->GetColor().WithAlpha(static_cast<std::uint8_t>(std::lround(a))));
                           }));
}

// Writes a whole colour built from the captured start, so a Fade running on the same image
// competes with it and the tween made later wins each frame.
TweenHandle TweenManager::Tint(ImageView* image, Color to, float duration) {
  if (!image) return Refused("image colour");
  return Add(PropertyTween(&image->GetNode(), duration, to, [image] { return image->GetColor(); },
                           [image](Color c) { image->SetColor(c); }));
}

TweenHandle TweenManager::Tint(TextView* text, Color to, float duration) {
  if (!text) return Refused("text colour");
  return Add(PropertyTween(&text->GetNode(), duration, to, [text] { return text->GetColor(); },
                           [text](Color c) { text->SetColor(c); }));
}

TweenHandle TweenManager::Fill(ImageView* image, float to, float duration) {
  if (!image) return Refused("fill amount");
  return Add(PropertyTween(&image->GetNode(), duration, to, [image] { return image->FillAmount(); },
                           [image](float v) { image->SetFillAmount(v); }));
}

// Builds its state by hand because the value is an offset from the start, not a blend towards an
// end. The ease is linear since Punch shapes the swing itself. A punch that starts while another
// is swinging captures the displaced position as its rest point.
TweenHandle TweenManager::PunchPosition(Node* node, Vec2 punch, float duration, int vibrato, float elasticity) {
  if (!node) return Refused("position punch");
  auto s = std::make_shared<TweenState>();
  auto start = std::make_shared<Vec2>();
  s->target = node;
  s->duration = duration;
  s->ease = Ease::Linear;
  s->capture = [start, node] { *start = node->Position(); };
  s->apply = [start, node, punch, vibrato, elasticity](float p) {
    node->SetPosition(*start + punch * Punch(p, vibrato, elasticity));
  };
  return Add(std::move(s));
}

// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 swings towards 1.2.
TweenHandle TweenManager::PunchScale(Node* node, Vec2 punch, float duration, int vibrato, float elasticity) {
  if (!node) return Refused("scale punch");
  auto s = std::make_shared<TweenState>();
  auto start = std::make_shared<Vec2>();
  s->target = node;
  s->duration = duration;
  s->ease = Ease::Linear;
  s->capture = [start, node] { *start = node->Scale(); };
  s->apply = [start, node, punch, vibrato, elasticity](float p) {
    node->SetScale(*start + punch * Punch(p, vibrato, elasticity));
  };
  return Add(std::move(s));
}

void TweenManager::CompleteAll(const Node* node) {
  // Completions may add tweens and reallocate the list, so the loop walks a copy. Tweens they
  // start are left running.
  const auto snapshot = tweens_;
  for (const auto& s : snapshot) {
    // The null test stops a null argument from matching tweens that have no target.
    if (s->alive && s->target.Get() == node && node) TweenHandle(s).Complete();
  }
}

void TweenManager::KillAll(const Node* node) {
  for (const auto& s : tweens_) {
    if (s->target.Get() == node && node) s->alive = false;
  }
}

void TweenManager::CompleteAll() {
  // Completions may start tweens; those are completed as well, a bounded
  // number of rounds so that a completion that always restarts cannot hang.
  constexpr int kMaxRounds = 64;
  for (int round = 0; round < kMaxRounds; ++round) {
    // Each round takes a new copy to pick up tweens started by the last one. A chain of three
    // needs three rounds, and a fourth finds nothing alive and returns.
    const auto snapshot = tweens_;
    bool any = false;
    for (const auto& s : snapshot) {
      if (!s->alive) continue;
      any = true;
      TweenHandle(s).Complete();
    }
    if (!any) return;
  }
  Log::Warning("TweenManager::CompleteAll: completions keep starting new tweens; stopped after 64 rounds.");
}

// Marks and does not clear, since a completion may call this while Tick is indexing the list.
void TweenManager::KillAll() {
  for (const auto& s : tweens_) s->alive = false;
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) {
    return s->alive && !s->TargetGone();
  }));
}

void TweenManager::Tick() {
  // A callback that calls Tick would otherwise advance tweens twice and erase entries under the
  // outer loop.
  if (ticking_) return;
  ticking_ = true;
  const std::uint64_t frame = clock_.Frame();
  // Fixed before the loop, so tweens added by callbacks are not visited in this pass.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, not a reference: a callback that adds a tween may reallocate the vector.
    std::shared_ptr<TweenState> s = tweens_[i];
    if (!s->alive) continue;
    if (s->TargetGone()) {
      s->alive = false;
      continue;
    }
    // A tween made in frame 10 first advances in frame 11.
    if (s->birthFrame >= frame) continue;
    s->Advance(s->unscaled ? clock_.UnscaledDeltaTime() : clock_.DeltaTime());
  }
  // Erased only after the loop so the indices stay valid. remove_if keeps the order, which
  // preserves completion in order of creation.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->alive; }),
                tweens_.end());
  ticking_ = false;
}

}  // namespace freecell::engine
