/*
 * Plays clips through SDL_mixer. A player asks Audio::Chunk for a clip's decoded sound, which is
 * made on first use and cached under the clip's address, then starts it on a channel. Both players
 * check the shared open_ flag directly or through Chunk, so without a device they only update
 * their own settings and current clip.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <set>

#include "base/Log.h"

namespace freecell::engine {
namespace {

// Channel 0 is the music's; effects share the rest.
constexpr int kMusicChannel = 0;

int MixVolume(float volume, bool muted) {
  // Adding 0.5 before the cast rounds to the nearest mixer step: 0.7 of 128 is 89.6 and becomes
  // 90.
  return muted ? 0 : static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

struct Audio::Decoded {
  // Weak, so the cache does not keep a clip alive and FreeExpiredChunks can tell when it is gone.
  std::weak_ptr<const SoundClip> clip;
  Mix_Chunk* chunk = nullptr;
  ~Decoded() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

Audio::Audio(bool enabled) {
  if (!enabled) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: the audio system did not start (") + SDL_GetError() + "); playing silent.");
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("No sound: the audio device cannot be opened (") + Mix_GetError() + "); playing silent.");
    // Undone here because open_ stays false and the destructor then returns early.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(1 + kEffectChannels);
  // Keeps channel 0 out of the mixer's own choice of a free channel, so an effect cannot take the
  // music's place.
  Mix_ReserveChannels(1);
  open_ = true;
  // Has to follow open_ = true, since ApplyVolume does nothing before that.
  music_.ApplyVolume();
  effects_.ApplyVolume();
}

Audio::~Audio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Chunks must be freed while the mixer is still open; left to the map's own destructor, they
  // would go after Mix_CloseAudio.
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::FreeExpiredChunks() {
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    it = it->second->clip.expired() ? chunks_.erase(it) : std::next(it);
  }
}

void* Audio::Chunk(const SoundClipPtr& clip) {
  if (!open_ || !clip) return nullptr;
  // Must come before the lookup: a new clip may sit at the address of a dead one and would
  // otherwise be given the old sound.
  FreeExpiredChunks();
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second->chunk;
  auto decoded = std::make_unique<Decoded>();
  decoded->clip = clip;
  SDL_RWops* rw = SDL_RWFromConstMem(clip->Bytes().data(), static_cast<int>(clip->Bytes().size()));
  decoded->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!decoded->chunk) {
    Log::Error("Sound '" + clip->Name() + "' cannot be decoded: " + Mix_GetError());
  }
  Mix_Chunk* chunk = decoded->chunk;
  // A failed decode is cached as well, so a bad clip is logged once and not tried again while it
  // lives.
  chunks_[clip.get()] = std::move(decoded);
  return chunk;
}

int Audio::EffectsPlaying() const {
  if (!open_) return 0;
  int playing = 0;
  for (int c = 1; c <= kEffectChannels; ++c) playing += Mix_Playing(c) ? 1 : 0;
  return playing;
}

void AudioPlayer::ApplyVolume() const {
  if (!audio_.open_) return;
  const int v = MixVolume(volume_, muted_);
  if (kind_ == Kind::Music) {
    Mix_Volume(kMusicChannel, v);
  } else {
    // Set on every effect channel, so a change of volume or mute also reaches effects already
    // sounding.
    for (int c = 1; c <= Audio::kEffectChannels; ++c) Mix_Volume(c, v);
  }
}

void AudioPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioPlayer::SetMuted(bool muted) {
  muted_ = muted;
  ApplyVolume();
}

void AudioPlayer::Play(SoundClipPtr clip, bool loop) {
  if (kind_ == Kind::Effects) {
    PlayOneShot(std::move(clip));
    return;
  }
  if (!clip) return;
  // Holding the clip keeps its decoded chunk from being freed as expired while the music plays.
  current_ = clip;
  auto* chunk = static_cast<Mix_Chunk*>(audio_.Chunk(clip));
  if (!chunk) return;
  Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
  ApplyVolume();
}

void AudioPlayer::PlayOneShot(SoundClipPtr clip) {
  if (!clip) return;
  current_ = clip;
  auto* chunk = static_cast<Mix_Chunk*>(audio_.Chunk(clip));
  if (!chunk) return;
  // For effects, -1 asks for a free unreserved channel, and the result is negative when there is
  // none. Music goes to its fixed channel and replaces what plays there.
  const int channel = Mix_PlayChannel(kind_ == Kind::Music ? kMusicChannel : -1, chunk, 0);
  if (channel < 0) {
    Log::Warning("Every effect channel is busy; '" + clip->Name() + "' is dropped.");
    return;
  }
  Mix_Volume(channel, MixVolume(volume_, muted_));
}

void AudioPlayer::Stop() {
  if (!audio_.open_) return;
  if (kind_ == Kind::Music) {
    Mix_HaltChannel(kMusicChannel);
  } else {
    for (int c = 1; c <= Audio::kEffectChannels; ++c) Mix_HaltChannel(c);
  }
}

bool AudioPlayer::IsPlaying() const {
  if (!audio_.open_) return false;
  if (kind_ == Kind::Music) return Mix_Playing(kMusicChannel) != 0;
  return audio_.EffectsPlaying() > 0;
}

}  // namespace freecell::engine
