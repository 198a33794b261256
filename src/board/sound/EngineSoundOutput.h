#pragma once
// The engine's two players (music, effects) with the generated sound bank,
// one clip a sound type.
#include <cstdint>
#include <functional>
#include <vector>

#include "board/sound/SoundOutput.h"
#include "engine/platform/Audio.h"

namespace freecell::board {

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

}  // namespace freecell::board
