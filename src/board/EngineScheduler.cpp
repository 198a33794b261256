/*
 * Passes the rules' waits on to the frame loop, either as its delayed calls or as a coroutine
 * started through owner_.
 */
#include "board/EngineScheduler.h"

#include "engine/time/FrameLoop.h"

namespace freecell::board {

namespace {
// Both parameters are taken by value, so the coroutine frame keeps its own copies across the wait.
engine::Routine WaitThen(float seconds, std::function<void()> action) {
  co_await engine::Seconds{seconds};
  if (action) action();
}
}  // namespace

EngineScheduler::EngineScheduler(engine::FrameLoop& loop) : loop_(loop), owner_(&loop.Routines()) {}

void EngineScheduler::DelayAction(float seconds, std::function<void()> action) {
  loop_.Delays().DelayAction(seconds, std::move(action));
}

void EngineScheduler::NextFrame(std::function<void()> action) { loop_.Delays().DelayAction(0.0f, std::move(action)); }

void EngineScheduler::After(float seconds, std::function<void()> action) {
  owner_.Start(WaitThen(seconds, std::move(action)));
}

}  // namespace freecell::board
