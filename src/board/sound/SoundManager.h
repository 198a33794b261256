#pragma once
// The board's sound player: the rules' card sounds, the game music and the
// sound setting, over a SoundOutput.
#include "base/Event.h"
#include "board/sound/SoundOutput.h"
#include "content/audio/TypeSound.h"
#include "core/ports/BoardViewPorts.h"

namespace freecell::board {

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

}  // namespace freecell::board
