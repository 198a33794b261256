/*
 * Implements the board's clock, sound and waiting services on top of the engine. The frame loop
 * drives the idle clock, which asks the controller for a hint after enough quiet time. Sounds pass
 * from the manager to an output that holds one clip slot per type, and the scheduler hands its
 * waits to the loop's delayed calls or to a routine.
 */
#include "board/BoardServices.h"

#include <algorithm>

#include "board/GamePlayUI.h"
#include "core/GameController.h"
#include "engine/FrameLoop.h"

namespace freecell::board {

// ---- TimerManager -----------------------------------------------------------

TimerManager::TimerManager(engine::FrameLoop& loop, float timeWaitNextHint)
    : clock_(loop.GetClock()), timeWaitNextHint_(timeWaitNextHint) {
  tick_ = ScopedSubscription(loop.OnUpdate, [this](float dt) { Tick(dt); });
}

TimerManager::~TimerManager() = default;

float TimerManager::ScaledDeltaTime() const { return clock_.DeltaTime() * static_cast<float>(timeScale_); }

// The early returns pause the count without clearing it, so waiting resumes where it stopped
// unless a reset came in between.
void TimerManager::Tick(float deltaTime) {
  time_ = deltaTime;
  if (controller_ == nullptr || screen_ == nullptr) return;
  if (controller_->IsShowHint || !screen_->IsGameStarted() || !isAutoHintActive_) return;
  const BoardState& board = controller_->Board();
  if (board.IsCompletedGame || board.IsActiveAutoComplete) return;
  currentTimeWait_ += time_ * static_cast<float>(timeScale_);
  // With a threshold of 5 s and frames of 0.5 s, the tenth counted frame asks for a hint. The
  // count restarts from zero first, so any excess is dropped.
  if (currentTimeWait_ >= timeWaitNextHint_) {
    currentTimeWait_ = 0.0f;
    controller_->RequestHint(false);
  }
}

// ---- SoundManager -----------------------------------------------------------

EngineSoundOutput::EngineSoundOutput(engine::Audio& audio, const Bank& bank) : audio_(audio) {
  for (int t = 0; t < kTypeSoundCount; ++t) {
    const auto type = static_cast<TypeSound>(t);
    std::vector<std::uint8_t> wav = type == TypeSound::none ? std::vector<std::uint8_t>{} : bank(type);
    // A type without sound still takes a null slot. Skipping it would shift the later clips, as
    // the play methods index this list by the type's value.
    listSoundClip_.push_back(wav.empty() ? nullptr
                                         : std::make_shared<engine::SoundClip>(std::string(NameOf(type)), std::move(wav)));
  }
}

void EngineSoundOutput::PlayEffect(TypeSound type) {
  const auto& clip = listSoundClip_[static_cast<std::size_t>(type)];
  if (!clip) return;
  // The volume belongs to the player, not the clip, so it is set before each play.
  audio_.Effects().SetVolume(1.0f);
  audio_.Effects().PlayOneShot(clip);
}

void EngineSoundOutput::PlayMusic(TypeSound type, float volume) {
  const auto& clip = listSoundClip_[static_cast<std::size_t>(type)];
  if (!clip) return;
  audio_.Music().SetVolume(volume);
  audio_.Music().Play(clip, true);
}

void EngineSoundOutput::MuteEffects(bool muted) { audio_.Effects().SetMuted(muted); }
void EngineSoundOutput::MuteMusic(bool muted) { audio_.Music().SetMuted(muted); }

bool EngineSoundOutput::IsEffectPlaying(TypeSound type) const {
  engine::AudioPlayer& effects = audio_.Effects();
  // Clips carry their type's name, which is how the current clip is matched to a type.
  return effects.IsPlaying() && effects.CurrentClip() && effects.CurrentClip()->Name() == NameOf(type);
}

SoundManager::SoundManager(SoundOutput& output) : output_(output) {}

SoundManager::~SoundManager() = default;

void SoundManager::Listen(Event<bool>& onSoundEffChange) {
  soundSetting_ = ScopedSubscription(onSoundEffChange, [this](bool isOn) { OnSoundEffChange(isOn); });
}

void SoundManager::PlaySoundFx(TypeSound type) {
  if (type == TypeSound::none) return;
  output_.PlayEffect(type);
}

// Each card sound needs its own case; a value without one plays nothing.
void SoundManager::PlaySoundFx(CardSound sound) {
  switch (sound) {
    case CardSound::EndDrag: PlaySoundFx(TypeSound::end_drag); return;
    case CardSound::EnterFoundation: PlaySoundFx(TypeSound::enter_foundation); return;
    case CardSound::NoMove: PlaySoundFx(TypeSound::no_move); return;
  }
}

void SoundManager::PlayMusicBg() { output_.PlayMusic(TypeSound::bgm_ingame, kMusicVolume); }

// ---- EngineScheduler ----------------------------------------------------------

namespace {
// Both parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once the caller returns during the wait.
engine::Routine WaitThen(float seconds, std::function<void()> action) {
  co_await engine::Seconds{seconds};
  if (action) action();
}
}  // namespace

EngineScheduler::EngineScheduler(engine::FrameLoop& loop) : loop_(loop), owner_(&loop.Routines()) {}

void EngineScheduler::DelayAction(float seconds, std::function<void()> action) {
  loop_.Delays().DelayAction(seconds, std::move(action));
}

// The next frame is expressed as a delay of zero seconds in the queue DelayAction uses.
void EngineScheduler::NextFrame(std::function<void()> action) { loop_.Delays().DelayAction(0.0f, std::move(action)); }

void EngineScheduler::After(float seconds, std::function<void()> action) {
  // Unlike the two calls above, this wait is a routine started through the scheduler's own owner,
  // and an empty action is simply skipped at its end.
  owner_.Start(WaitThen(seconds, std::move(action)));
}

}  // namespace freecell::board
