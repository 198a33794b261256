#pragma once
// Keeps the sounds the board asked for, for tests and for runs without an
// audio device.

#include <algorithm>
#include <vector>

#include "board/sound/SoundOutput.h"

namespace freecell::board {

class RecordingSoundOutput final : public SoundOutput {
 public:
  std::vector<TypeSound> Played;
  bool EffectsMuted = false;
  bool MusicMuted = false;
  void PlayEffect(TypeSound type) override {
    if (!EffectsMuted) Played.push_back(type);
  }
  void PlayMusic(TypeSound type, float) override { Played.push_back(type); }
  void MuteEffects(bool muted) override { EffectsMuted = muted; }
  void MuteMusic(bool muted) override { MusicMuted = muted; }
  bool IsEffectPlaying(TypeSound type) const override { return !Played.empty() && Played.back() == type; }
  int Count(TypeSound type) const { return static_cast<int>(std::count(Played.begin(), Played.end(), type)); }
};

}  // namespace freecell::board
