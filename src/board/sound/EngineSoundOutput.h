#pragma once
// The engine's two players (music, effects) with the generated sound bank,
// one clip a sound type.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "board/sound/SoundOutput.h"
#include "engine/platform/Audio.h"

namespace freecell::board {

class EngineSoundOutput final : public SoundOutput {
 public:
  // Wav bytes of a type (the content cache's); empty for none.
  using Bank = std::function<std::vector<std::uint8_t>(TypeSound)>;
  // Runs a call on the main thread, from any thread (the engine's queue).
  using Post = std::function<void(std::function<void()>)>;

  // Reads the whole bank at once.
  EngineSoundOutput(engine::Audio& audio, const Bank& bank);
  // Reads the bank on a worker, so the loading screen is not held up by
  // sounds synthesised for the first time; `post` hands the clips to the
  // main thread. Until then effects are silent (their moment has passed by
  // the time a clip could play) and the music asked for starts when its
  // clip arrives. A build without threads reads the bank at once.
  EngineSoundOutput(engine::Audio& audio, Bank bank, Post post);
  ~EngineSoundOutput() override;  // waits for the worker
  EngineSoundOutput(const EngineSoundOutput&) = delete;
  EngineSoundOutput& operator=(const EngineSoundOutput&) = delete;

  // True once every clip is in.
  bool IsLoaded() const { return loaded_; }

  void PlayEffect(TypeSound type) override;
  void PlayMusic(TypeSound type, float volume) override;
  void MuteEffects(bool muted) override;
  void MuteMusic(bool muted) override;
  bool IsEffectPlaying(TypeSound type) const override;

 private:
  struct Music {
    TypeSound type;
    float volume;
  };
  static std::vector<engine::SoundClipPtr> ReadBank(const Bank& bank);
  void TakeClips(std::vector<engine::SoundClipPtr> clips);

  engine::Audio& audio_;
  std::vector<engine::SoundClipPtr> listSoundClip_;  // by TypeSound value
  bool loaded_ = false;
  std::optional<Music> waitingMusic_;
  std::thread worker_;
  // A hand-over posted after this object has gone does nothing.
  std::shared_ptr<EngineSoundOutput*> self_ = std::make_shared<EngineSoundOutput*>(this);
};

}  // namespace freecell::board
