#include "engine/time/FrameLoop.h"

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

void FrameLoop::RunFrame() {
  // 1. clock
  clock_.BeginFrame();

  // 2. input
  input_->Dispatch();

  // 3. fixed steps
  fixedBacklog_ += clock_.DeltaTime();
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
}

}  // namespace freecell::engine
