#pragma once
// Where the board's sounds go: the engine's mixer in the game
// (EngineSoundOutput), a recorder in tests (src/testing).
#include "content/audio/TypeSound.h"

namespace freecell::board {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void PlayEffect(TypeSound type) = 0;
  virtual void PlayMusic(TypeSound type, float volume) = 0;
  virtual void MuteEffects(bool muted) = 0;
  virtual void MuteMusic(bool muted) = 0;
  virtual bool IsEffectPlaying(TypeSound type) const = 0;
};

}  // namespace freecell::board
