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

#include <functional>
#include <memory>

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
  double fixedBacklog_ = 0.0;
  int fixedStepsLastFrame_ = 0;
};

}  // namespace freecell::engine
