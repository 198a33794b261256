#pragma once
// Sound: a music player and an effects player. Music plays one clip at a
// time (a new one replaces it); effects overlap, each on a free channel.
// Each player has its own volume and mute. If no audio device can be
// opened the game runs silent: every call still works and nothing plays.
//
//   audio.Music().Play(resources.LoadSound("Sound/bgm_ingame"), /*loop=*/true);
//   audio.Effects().PlayOneShot(clip);
//   audio.Effects().SetMuted(!soundOn);

#include <map>
#include <memory>

#include "engine/platform/SoundClip.h"

namespace freecell::engine {

class Audio;

class AudioPlayer {
 public:
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Muted() const { return muted_; }
  void SetMuted(bool muted);

  // Music: replaces what plays. Effects: adds on top, like PlayOneShot.
  void Play(SoundClipPtr clip, bool loop = false);
  void PlayOneShot(SoundClipPtr clip);
  void Stop();
  // Something of this player is sounding now.
  bool IsPlaying() const;
  // The clip most recently started on this player.
  const SoundClipPtr& CurrentClip() const { return current_; }

 private:
  friend class Audio;
  enum class Kind { Music, Effects };
  AudioPlayer(Audio& audio, Kind kind) : audio_(audio), kind_(kind) {}
  void ApplyVolume() const;

  Audio& audio_;
  Kind kind_;
  float volume_ = 1.0f;
  bool muted_ = false;
  SoundClipPtr current_;
};

class Audio {
 public:
  static constexpr int kEffectChannels = 16;

  // Opens the audio device (enabled) or stays silent (not enabled, or when
  // the device cannot be opened; logged, never fatal).
  explicit Audio(bool enabled = true);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool Available() const { return open_; }
  AudioPlayer& Music() { return music_; }
  AudioPlayer& Effects() { return effects_; }
  // Effect channels sounding now.
  int EffectsPlaying() const;

 private:
  friend class AudioPlayer;
  struct Decoded;
  // The decoded sound of a clip (decoded once), or null.
  void* Chunk(const SoundClipPtr& clip);
  void FreeExpiredChunks();

  bool open_ = false;
  AudioPlayer music_{*this, AudioPlayer::Kind::Music};
  AudioPlayer effects_{*this, AudioPlayer::Kind::Effects};
  std::map<const SoundClip*, std::unique_ptr<Decoded>> chunks_;
};

}  // namespace freecell::engine
