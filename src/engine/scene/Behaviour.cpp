/*
 * Gives a component access to the loop that runs its scene. A routine asked for outside a live
 * scene is refused with a log line and an empty handle, but the service getters return references,
 * so without a loop they log and abort.
 */
#include "engine/scene/Behaviour.h"

#include <cstdlib>

#include "base/Log.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameLoop.h"

namespace freecell::engine {
namespace {

FrameLoop& RequireLoop(const Component& c) {
  FrameLoop* loop = c.Loop();
  if (!loop) {
    Log::Error("Behaviour on '" + c.GetNode().Name() +
               "' used the loop while not in a running scene; add its node under the scene first.");
    std::abort();
  }
  return *loop;
}

}  // namespace

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  FrameLoop* loop = Loop();
  if (!loop || !IsActiveAndEnabled()) {
    Log::Error("Behaviour on '" + GetNode().Name() + "': routine not started (the component is not active in a running scene).");
    return {};
  }
  // Bound at each start because the loop is known only once the node is in a scene.
  routines_.Bind(&loop->Routines());
  return routines_.Start(std::move(routine));
}

TweenManager& Behaviour::Tweens() const { return RequireLoop(*this).Tweens(); }
DelayCall& Behaviour::Delays() const { return RequireLoop(*this).Delays(); }
Input& Behaviour::GetInput() const { return RequireLoop(*this).GetInput(); }
const Clock& Behaviour::GetClock() const { return RequireLoop(*this).GetClock(); }

}  // namespace freecell::engine
