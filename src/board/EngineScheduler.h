#pragma once
// The rules' waits on the engine: delayed calls and routine waits (the
// rules' SchedulerPort).
#include <functional>

#include "core/ports/ServicePorts.h"
#include "engine/time/Routine.h"

namespace freecell::engine {
class FrameLoop;
}

namespace freecell::board {

class EngineScheduler final : public SchedulerPort {
 public:
  explicit EngineScheduler(engine::FrameLoop& loop);
  void DelayAction(float seconds, std::function<void()> action) override;
  void NextFrame(std::function<void()> action) override;
  void After(float seconds, std::function<void()> action) override;

 private:
  engine::FrameLoop& loop_;
  engine::RoutineOwner owner_;
};

}  // namespace freecell::board
