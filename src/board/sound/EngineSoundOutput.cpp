/*
 * Plays sounds through the engine's effects and music players. The constructor turns the bank's
 * wav bytes into clips once, and the play methods then look them up by type, doing nothing where
 * there is no clip.
 */
#include "board/sound/EngineSoundOutput.h"

#include <memory>
#include <string>

namespace freecell::board {

EngineSoundOutput::EngineSoundOutput(engine::Audio& audio, const Bank& bank) : audio_(audio) {
  // Each type pushes exactly one entry, null when it has no bytes, so a clip's index stays equal
  // to its TypeSound value.
  for (int t = 0; t < kTypeSoundCount; ++t) {
    const auto type = static_cast<TypeSound>(t);
    std::vector<std::uint8_t> wav = type == TypeSound::none ? std::vector<std::uint8_t>{} : bank(type);
    listSoundClip_.push_back(wav.empty() ? nullptr
                                         : std::make_shared<engine::SoundClip>(std::string(NameOf(type)), std::move(wav)));
  }
}

void EngineSoundOutput::PlayEffect(TypeSound type) {
  const auto& clip = listSoundClip_[static_cast<std::size_t>(type)];
  if (!clip) return;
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
  // Clips are matched by name, which the constructor took from the same NameOf.
  return effects.IsPlaying() && effects.CurrentClip() && effects.CurrentClip()->Name() == NameOf(type);
}

}  // namespace freecell::board
