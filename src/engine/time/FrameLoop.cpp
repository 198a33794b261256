#include "engine/time/FrameLoop.h"

#include <algorithm>

namespace freecell::engine {

FrameLoop::FrameLoop(const TimeSource& time)
    : clock_(time), tweens_(clock_), routines_(clock_), delays_(clock_) {
  scene_ = std::make_unique<Scene>(this);
  input_ = std::make_unique<Input>(*scene_);
}

FrameLoop::~FrameLoop() {
  // Views leave the scene first (unsubscribing from the input too, stopping
  // their routines); the input goes after them.
  scene_.reset();
  input_.reset();
}

void FrameLoop::RequestFrame() { frameRequested_ = true; }

void FrameLoop::RequestFrameAfter(float gameSeconds) {
  const float scale = clock_.TimeScale();
  if (scale <= 0.0f) return;  // game time stands still
  const double at = clock_.SourceNow() + std::max(0.0f, gameSeconds) / scale;
  requestedAt_ = std::min(requestedAt_, at);
}

FrameLoop::Wake FrameLoop::NextWake() const {
  Wake wake;
  wake.now = frameRequested_ || tweens_.ActiveCount() > 0 || input_->HasQueued() || input_->IsPointerDown() ||
             delays_.HasPosted();
  // Waits count from the last frame's time, which is where the clock stands.
  const double frame = clock_.FrameSourceTime();
  wake.timed = requestedAt_;
  if (auto left = routines_.SecondsUntilDue()) wake.timed = std::min(wake.timed, frame + *left);
  if (auto left = delays_.SecondsUntilDue()) {
    const float scale = clock_.TimeScale();
    if (*left <= 0.0) {
      wake.now = true;
    } else if (scale > 0.0f) {
      wake.timed = std::min(wake.timed, frame + *left / scale);
    }
  }
  return wake;
}

bool FrameLoop::RunFrameIfDue() {
  if (!FrameDue()) {
    skippedSinceFrame_ = true;
    return false;
  }
  RunFrame();
  return true;
}

bool FrameLoop::FrameDue() const {
  const Wake wake = NextWake();
  return wake.now || clock_.SourceNow() + 1e-9 >= wake.timed;
}

std::optional<double> FrameLoop::SecondsUntilFrame() const {
  const Wake wake = NextWake();
  if (wake.now) return 0.0;
  if (wake.timed == kNever) return std::nullopt;
  return std::max(0.0, wake.timed - clock_.SourceNow());
}

void FrameLoop::RunFrame() {
  // 1. clock: the time slept waiting for a timed wake counts in full; only a
  // stall beyond it is cut (an input waking the loop early counts what passed).
  double slept = 0.0;
  if (idleSkipping_ && skippedSinceFrame_) {
    const double timed = std::min(NextWake().timed, clock_.SourceNow());
    if (timed != kNever) slept = std::max(0.0, timed - clock_.FrameSourceTime());
  }
  skippedSinceFrame_ = false;
  // A frame where something was live is followed by one more: what a tween's
  // end or a call changed is seen by the per-frame checks that run before them.
  frameRequested_ = false;
  const bool live = NextWake().now;
  clock_.BeginFrame(slept);
  // This frame answers every timed request already due; later ones stand.
  if (requestedAt_ <= clock_.SourceNow() + 1e-9) requestedAt_ = kNever;

  // 2. input
  input_->Dispatch();

  // 3. fixed steps (nothing followed a pointer while the loop slept: one step at most)
  fixedBacklog_ += clock_.DeltaTime();
  if (slept > 0.0) fixedBacklog_ = std::min<double>(fixedBacklog_, kFixedStep);
  int steps = 0;
  while (fixedBacklog_ + 1e-9 >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
    scene_->RunFixedUpdates(kFixedStep);
    OnFixedStep.Raise(kFixedStep);
    fixedBacklog_ -= kFixedStep;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame && fixedBacklog_ >= kFixedStep) fixedBacklog_ = 0.0;
  if (fixedBacklog_ < 0.0) fixedBacklog_ = 0.0;
  fixedStepsLastFrame_ = steps;

  // 4. updates
  scene_->RunUpdates(clock_.DeltaTime());
  OnUpdate.Raise(clock_.DeltaTime());

  // 5. routines
  routines_.Tick();

  // 6. tweens
  tweens_.Tick();

  // 7. delayed calls
  delays_.Tick();

  // 8. layout
  scene_->UpdateLayout();

  // 9. draw
  if (drawer_) drawer_(*scene_);

  // 10. deletion
  scene_->FlushDestroyed();

  if (live) frameRequested_ = true;

}

}  // namespace freecell::engine
