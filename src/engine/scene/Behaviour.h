#pragma once
// A component with the loop's services at hand, for views and screens:
// routines owned by the component (stopped when it is disabled or leaves the
// scene), tweens, delayed calls, input and the clock.
//
//   class CardView : public Behaviour, public PointerHandler {
//     void OnPointerDown(const PointerEvent&) override { StartRoutine(Lift()); }
//     Routine Lift() { co_await NextFrame{}; ... }
//   };

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace freecell::engine {

class Clock;
class DelayCall;
class Input;
class TweenManager;

class Behaviour : public Component {
 public:
  // Null handle (logged) when the node is not in a running scene.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { routines_.StopAll(); }
  std::size_t RoutineCount() const { return routines_.RunningCount(); }

  // These need the node in a running loop's scene.
  TweenManager& Tweens() const;
  DelayCall& Delays() const;
  Input& GetInput() const;
  const Clock& GetClock() const;

 private:
  void StopOwnedWork() override { routines_.StopAll(); }

  RoutineOwner routines_;
};

}  // namespace freecell::engine
