#pragma once
// One frame of the game, always in this order:
//
//   1. clock          this frame's times (Clock::BeginFrame)
//   2. input          queued pointer, key and app events dispatched
//   3. fixed steps    0.02 s steps for the game time accrued (drag following);
//                     at most 8 a frame, a longer backlog is dropped
//   4. updates        components' Update, then OnUpdate subscribers
//   5. routines       waiting routines whose wait is over resume
//   6. tweens         every tween advances; finished ones complete
//   7. delayed calls  DelayCall actions that are due, calls posted by threads
//   8. layout         layout groups place their children
//   9. draw           when a drawer is attached (the window, a screenshot)
//  10. deletion       nodes destroyed during the frame are freed
//
// Everything runs on the thread that calls RunFrame.
//
// Idle frames: with idle skipping on, the platform runs a frame only when
// one is due (FrameDue): while a tween, a frame-by-frame routine, a fresh
// delayed call, a posted call, queued input or a held pointer is live, or
// when a timed wait (a routine's Seconds, a delayed call, RequestFrameAfter)
// runs out. Anything else that polls per frame asks for its next frame with
// RequestFrameAfter, or it sleeps with the rest of the board.

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "base/Event.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayCall.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace freecell::engine {

class FrameLoop {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr int kMaxFixedStepsPerFrame = 8;

  explicit FrameLoop(const TimeSource& time);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  Clock& GetClock() { return clock_; }
  Scene& GetScene() { return *scene_; }
  Input& GetInput() { return *input_; }
  TweenManager& Tweens() { return tweens_; }
  RoutineScheduler& Routines() { return routines_; }
  DelayCall& Delays() { return delays_; }

  // Per-step and per-frame callbacks for code that is not a component.
  Event<float> OnFixedStep;
  Event<float> OnUpdate;

  // Called in the draw phase with the scene laid out.
  void SetDrawer(std::function<void(Scene&)> drawer) { drawer_ = std::move(drawer); }

  void RunFrame();
  int FixedStepsLastFrame() const { return fixedStepsLastFrame_; }

  // ---- idle frames
  // Off (every call of RunFrame runs a frame, the clock cut to 1/3 s) or on
  // (the platform asks FrameDue first, and the wait it slept counts in full).
  void SetIdleSkipping(bool on) { idleSkipping_ = on; }
  bool IdleSkipping() const { return idleSkipping_; }
  // A frame as soon as possible (something changed outside the phases).
  void RequestFrame();
  // A frame no later than `gameSeconds` from now (a poller's next look).
  void RequestFrameAfter(float gameSeconds);
  // Whether a frame should run now.
  bool FrameDue() const;
  // Runs a frame when one is due (the platform's call with idle skipping).
  bool RunFrameIfDue();
  // Real seconds until the next frame is due (0: now), or nothing when
  // only an event can wake the loop.
  std::optional<double> SecondsUntilFrame() const;

 private:
  Clock clock_;
  TweenManager tweens_;
  RoutineScheduler routines_;
  DelayCall delays_;
  // Declared last so that it goes first: views stop their routines and
  // tweens while the schedulers still exist.
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Input> input_;
  std::function<void(Scene&)> drawer_;
  // When the next frame is due, on the clock's source; infinity: never.
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  struct Wake {
    bool now = false;       // something is live
    double timed = kNever;  // the soonest timed wait ends
  };
  Wake NextWake() const;
  bool idleSkipping_ = false;
  bool frameRequested_ = true;    // RequestFrame (and the first frame)
  bool skippedSinceFrame_ = false;
  double requestedAt_ = kNever;   // the soonest RequestFrameAfter
  double fixedBacklog_ = 0.0;
  int fixedStepsLastFrame_ = 0;
};

}  // namespace freecell::engine
