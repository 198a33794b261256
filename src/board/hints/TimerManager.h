#pragma once
// The idle-hint clock: counts the seconds without input while a game is on
// and asks the rules for a hint at the threshold; it is the rules'
// IdleHintClockPort and their frame clock.
#include "base/Event.h"
#include "core/ports/ServicePorts.h"

namespace freecell {
class GameController;
}
namespace freecell::engine {
class FrameLoop;
class Clock;
}  // namespace freecell::engine

namespace freecell::board {

class GamePlayUI;

class TimerManager final : public IdleHintClockPort {
 public:
  TimerManager(engine::FrameLoop& loop, float timeWaitNextHint);
  ~TimerManager() override;
  // The rules and the screen it looks at; the clock waits until both are set.
  void Bind(GameController* controller, const GamePlayUI* screen) {
    controller_ = controller;
    screen_ = screen;
  }

  void ResetTimeAutoHint() override { currentTimeWait_ = 0.0f; }
  void ActiveAutoHint() override {
    currentTimeWait_ = 0.0f;
    isAutoHintActive_ = true;
  }
  void StopAutoHint() override {
    isAutoHintActive_ = false;
    currentTimeWait_ = 0.0f;
  }
  void SetAutoHintActive(bool isActive) override { isAutoHintActive_ = isActive; }
  // This frame's time, read from the loop's clock so the board clock never lags a frame.
  float ScaledDeltaTime() const override;
  bool IsActiveAutoHint() const { return isAutoHintActive_; }
  float CurrentTimeWait() const { return currentTimeWait_; }

  // One frame of the clock (the loop calls it).
  void Tick(float deltaTime);

 private:
  engine::FrameLoop& loop_;
  const engine::Clock& clock_;
  GameController* controller_ = nullptr;
  const GamePlayUI* screen_ = nullptr;
  int timeScale_ = 1;
  float time_ = 0.0f;
  bool isAutoHintActive_ = false;
  float timeWaitNextHint_;
  float currentTimeWait_ = 0.0f;
  ScopedSubscription tick_;
};

}  // namespace freecell::board
