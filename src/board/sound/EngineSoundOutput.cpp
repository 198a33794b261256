/*
 * Turns wav bytes into one clip per sound type and plays them through the engine's effects and
 * music players. Both constructors end in TakeClips, one directly and the other through a worker
 * thread whose result is posted back. Until TakeClips has run, the play methods find only null
 * clips or park the music request.
 */
#include "board/sound/EngineSoundOutput.h"

#include <string>
#include <utility>

#include "base/Threads.h"

namespace freecell::board {

// A type with no bytes still gets a null entry, so a clip's index stays equal to its TypeSound
// value.
std::vector<engine::SoundClipPtr> EngineSoundOutput::ReadBank(const Bank& bank) {
  std::vector<engine::SoundClipPtr> clips;
  for (int t = 0; t < kTypeSoundCount; ++t) {
    const auto type = static_cast<TypeSound>(t);
    std::vector<std::uint8_t> wav = type == TypeSound::none ? std::vector<std::uint8_t>{} : bank(type);
    clips.push_back(wav.empty() ? nullptr
                                : std::make_shared<engine::SoundClip>(std::string(NameOf(type)), std::move(wav)));
  }
  return clips;
}

EngineSoundOutput::EngineSoundOutput(engine::Audio& audio, const Bank& bank) : audio_(audio) {
  TakeClips(ReadBank(bank));
}

// The list starts full of nulls, so PlayEffect can index it before the clips arrive.
EngineSoundOutput::EngineSoundOutput(engine::Audio& audio, Bank bank, Post post)
    : audio_(audio), listSoundClip_(static_cast<std::size_t>(kTypeSoundCount)) {
  if constexpr (!kThreadsAvailable) {
    TakeClips(ReadBank(bank));
    return;
  }
  std::weak_ptr<EngineSoundOutput*> self = self_;
  worker_ = std::thread([bank = std::move(bank), post = std::move(post), self]() mutable {
    std::vector<engine::SoundClipPtr> clips = ReadBank(bank);
    post([self, clips = std::move(clips)]() mutable {
      if (const std::shared_ptr<EngineSoundOutput*> alive = self.lock()) (*alive)->TakeClips(std::move(clips));
    });
  });
}

EngineSoundOutput::~EngineSoundOutput() {
  // Destroying a joinable std::thread terminates the program; without a worker there is nothing to
  // join.
  if (worker_.joinable()) worker_.join();
  self_.reset();
}

void EngineSoundOutput::TakeClips(std::vector<engine::SoundClipPtr> clips) {
  listSoundClip_ = std::move(clips);
  // Set before the waiting music is replayed, or PlayMusic would only park it again.
  loaded_ = true;
  if (const std::optional<Music> music = std::exchange(waitingMusic_, std::nullopt)) {
    PlayMusic(music->type, music->volume);
  }
}

void EngineSoundOutput::PlayEffect(TypeSound type) {
  const auto& clip = listSoundClip_[static_cast<std::size_t>(type)];
  if (!clip) return;
  audio_.Effects().SetVolume(1.0f);
  audio_.Effects().PlayOneShot(clip);
}

void EngineSoundOutput::PlayMusic(TypeSound type, float volume) {
  if (!loaded_) {
    // A later request replaces an earlier one, so only the last starts after loading.
    waitingMusic_ = Music{type, volume};
    return;
  }
  const auto& clip = listSoundClip_[static_cast<std::size_t>(type)];
  if (!clip) return;
  audio_.Music().SetVolume(volume);
  audio_.Music().Play(clip, true);
}

void EngineSoundOutput::MuteEffects(bool muted) { audio_.Effects().SetMuted(muted); }
void EngineSoundOutput::MuteMusic(bool muted) { audio_.Music().SetMuted(muted); }

bool EngineSoundOutput::IsEffectPlaying(TypeSound type) const {
  engine::AudioPlayer& effects = audio_.Effects();
  return effects.IsPlaying() && effects.CurrentClip() && effects.CurrentClip()->Name() == NameOf(type);
}

}  // namespace freecell::board
