/*
 * Passes the rules' card sounds, the game music and the sound setting on to a SoundOutput, which
 * must outlive this object.
 */
#include "board/sound/SoundManager.h"

namespace freecell::board {

SoundManager::SoundManager(SoundOutput& output) : output_(output) {}

SoundManager::~SoundManager() = default;

void SoundManager::Listen(Event<bool>& onSoundEffChange) {
  // Assigning replaces the earlier subscription, so a second call to Listen follows the new event
  // only.
  soundSetting_ = ScopedSubscription(onSoundEffChange, [this](bool isOn) { OnSoundEffChange(isOn); });
}

void SoundManager::PlaySoundFx(TypeSound type) {
  if (type == TypeSound::none) return;
  output_.PlayEffect(type);
}

void SoundManager::PlaySoundFx(CardSound sound) {
  switch (sound) {
    case CardSound::EndDrag: PlaySoundFx(TypeSound::end_drag); return;
    case CardSound::EnterFoundation: PlaySoundFx(TypeSound::enter_foundation); return;
    case CardSound::NoMove: PlaySoundFx(TypeSound::no_move); return;
  }
}

void SoundManager::PlayMusicBg() { output_.PlayMusic(TypeSound::bgm_ingame, kMusicVolume); }

}  // namespace freecell::board
