#pragma once
// The small services the board leans on: the idle-hint clock (TimerManager),
// the sound player (SoundManager) and the rules' scheduler over the engine's
// delayed calls and routines.
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "content/audio/TypeSound.h"
#include "core/ports/BoardViewPorts.h"
#include "core/ports/ServicePorts.h"
#include "engine/Audio.h"
#include "engine/Routine.h"

namespace freecell {
class GameController;
}
namespace freecell::engine {
class FrameLoop;
class Clock;
}

namespace freecell::board {

class GamePlayUI;

// Counts the seconds without input and asks for a hint at the threshold.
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

// Where sounds go: the engine's mixer in the game, a recorder in tests
// (src/testing).
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void PlayEffect(TypeSound type) = 0;
  virtual void PlayMusic(TypeSound type, float volume) = 0;
  virtual void MuteEffects(bool muted) = 0;
  virtual void MuteMusic(bool muted) = 0;
  virtual bool IsEffectPlaying(TypeSound type) const = 0;
};

// The engine's two players with the generated sound bank, one clip a type.
class EngineSoundOutput final : public SoundOutput {
 public:
  // Wav bytes of a type (the content cache's); empty for none.
  using Bank = std::function<std::vector<std::uint8_t>(TypeSound)>;
  EngineSoundOutput(engine::Audio& audio, const Bank& bank);
  void PlayEffect(TypeSound type) override;
  void PlayMusic(TypeSound type, float volume) override;
  void MuteEffects(bool muted) override;
  void MuteMusic(bool muted) override;
  bool IsEffectPlaying(TypeSound type) const override;

 private:
  engine::Audio& audio_;
  std::vector<engine::SoundClipPtr> listSoundClip_;  // by TypeSound value
};

class SoundManager final : public SoundPort {
 public:
  static constexpr float kMusicVolume = 0.75f;
  explicit SoundManager(SoundOutput& output);
  ~SoundManager() override;
  // Mutes and unmutes the effects with the sound setting for its lifetime.
  void Listen(Event<bool>& onSoundEffChange);

  void PlaySoundFx(TypeSound type);
  void PlaySoundFx(CardSound sound) override;
  void PlayMusicBg();
  void OnSoundEffChange(bool isOn) { output_.MuteEffects(!isOn); }
  void OnUpdateMusicSetting(bool isOn) { output_.MuteMusic(!isOn); }
  bool IsSoundPlaying(TypeSound type) const { return output_.IsEffectPlaying(type); }

 private:
  SoundOutput& output_;
  ScopedSubscription soundSetting_;
};

// The rules' waits on the engine: delayed calls and routine waits.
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
