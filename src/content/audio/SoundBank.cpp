/*
 * Builds each sound clip from a short recipe of tones, bells and noise bursts, then levels it and
 * hands back its samples or a WAV file. SynthesiseSound picks the recipe, which returns a Synth
 * holding the raw mix, and Normalise sets the loudness afterwards, so the gains inside a recipe
 * matter relative to each other rather than as final volumes. Noise seeds are fixed, so a clip
 * comes out the same on every call.
 */
#include "content/audio/SoundBank.h"

#include <cmath>

#include "content/audio/Synth.h"

namespace freecell::content {
namespace {

// Twelve semitones double the frequency: Note(C5) is 440 * 2^(3/12), about 523 Hz, and Note(A5) is
// 880 Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }
// Semitones from A4 of a few notes used below.
constexpr int C5 = 3, E5 = 7, G5 = 10, A5 = 12, C6 = 15, D6 = 17, E6 = 19, G6 = 22, B6 = 26, C7 = 27;

// A card's edge brushing the cloth: a short, bright band of noise.
void Flick(Synth& s, float at, float gain, std::uint32_t seed) {
  s.Add(Synth::Noise{at, 0.06f, 5200, 2600, 1.2f, gain, 0.003f, 0.014f, seed});
}

Synth Click() {
  Synth s(0.06f);
  s.Add(Synth::Tone{0, 0.05f, 2100, 1500, 0.5f, 0.001f, 0.012f, 2, 0.3f});
  s.Add(Synth::Noise{0, 0.02f, 6000, 6000, 2, 0.3f, 0.0005f, 0.004f, 3});
  return s;
}

Synth Tap() {
  Synth s(0.05f);
  s.Add(Synth::Tone{0, 0.04f, 1400, 1100, 0.45f, 0.001f, 0.008f, 1});
  return s;
}

Synth Whoosh(bool up) {
  Synth s(0.24f);
  s.Add(Synth::Noise{0, 0.22f, up ? 700.0f : 2600.0f, up ? 2600.0f : 700.0f, 1.5f, 0.6f, 0.07f, 0.09f, 5});
  s.Add(Synth::Tone{0.02f, 0.18f, up ? Note(C5) : Note(G5), up ? Note(G5) : Note(C5), 0.2f, 0.03f, 0.07f, 2, 0.3f});
  return s;
}

Synth Buzz(int pulses) {
  // Pulses start 0.11 s apart and last 0.09 s, leaving a 0.02 s gap that lets the ear count them.
  // Two pulses give a 0.32 s clip.
  Synth s(0.1f + pulses * 0.11f);
  for (int i = 0; i < pulses; ++i) {
    s.Add(Synth::Tone{i * 0.11f, 0.09f, 190, 170, 0.5f, 0.004f, 0.06f, 7, 0.7f});
    // Starts and ends at 1.5 times the voice above (285 to 190, 255 to 170), so the interval holds
    // through the glide.
    s.Add(Synth::Tone{i * 0.11f, 0.09f, 285, 255, 0.2f, 0.004f, 0.05f, 3, 0.5f});
  }
  return s;
}

Synth Drop() {
  Synth s(0.12f);
  s.Add(Synth::Tone{0, 0.1f, 210, 120, 0.6f, 0.002f, 0.025f, 2, 0.3f});
  s.Add(Synth::Noise{0, 0.05f, 1800, 900, 0.8f, 0.5f, 0.001f, 0.012f, 9});
  return s;
}

Synth CardSlide() {
  Synth s(0.16f);
  s.Add(Synth::Noise{0, 0.15f, 2600, 4800, 0.9f, 0.55f, 0.02f, 0.05f, 13});
  return s;
}

Synth TapCard() {
  Synth s(0.08f);
  Flick(s, 0, 0.5f, 17);
  s.Add(Synth::Tone{0, 0.05f, 320, 220, 0.3f, 0.001f, 0.012f, 1});
  return s;
}

Synth Chime() {
  Synth s(0.7f);
  s.Bell(0, Note(E6), 0.4f, 0.12f);
  s.Bell(0.06f, Note(B6), 0.3f, 0.14f);
  return s;
}

Synth Shuffle() {
  // A riffle: flicks that come quicker, then settle.
  Synth s(0.9f);
  float t = 0;
  for (int i = 0; i < 16; ++i) {
    // Each flick gets its own seed, so the noise differs from card to card. The gap shrinks from
    // 0.055 s to 0.0325 s, which puts the closing thud at t = 0.70 and its end at 0.80, inside the
    // 0.9 s clip.
    Flick(s, t, 0.35f + 0.02f * (i % 3), 100 + i);
    t += 0.055f - 0.0015f * i;
  }
  s.Add(Synth::Tone{t, 0.1f, 180, 110, 0.4f, 0.002f, 0.03f, 2, 0.3f});
  return s;
}

Synth Fanfare(bool longer) {
  const float step = 0.13f;
  const int notes[] = {C5, E5, G5, C6};
  Synth s(longer ? 2.6f : 1.7f);
  for (int i = 0; i < 4; ++i) {
    // The last note starts at 0.39 s and is held for 1.0 or 1.8 s, so the clip length above must
    // grow with it.
    const float len = i == 3 ? (longer ? 1.8f : 1.0f) : 0.3f;
    s.Add(Synth::Tone{i * step, len, Note(notes[i]), Note(notes[i]), 0.35f, 0.015f, i == 3 ? 0.5f : 0.12f, 6,
                      0.55f, i == 3 ? 0.006f : 0});
  }
  // The held chord under the last note.
  for (int n : {C5, E5, G5}) {
    s.Add(Synth::Tone{3 * step, longer ? 1.9f : 1.1f, Note(n), Note(n), 0.16f, 0.04f, longer ? 0.7f : 0.45f, 4, 0.5f});
  }
  if (longer) {
    // Steps down through C7, G6 and D6 (27, 22, 17) twice, over the held chord.
    for (int i = 0; i < 6; ++i) s.Bell(0.6f + i * 0.12f, Note(C7 - (i % 3) * 5), 0.08f, 0.1f);
  }
  return s;
}

Synth Arpeggio(const int* notes, int count, float step, float bell) {
  // The extra 0.6 s lets the last note ring: its tone lasts 0.35 s and its bell 5 * 0.08 = 0.4 s.
  Synth s(count * step + 0.6f);
  for (int i = 0; i < count; ++i) {
    s.Add(Synth::Tone{i * step, 0.35f, Note(notes[i]), Note(notes[i]), 0.3f, 0.005f, 0.12f, 3, 0.35f});
    if (bell > 0) s.Bell(i * step, Note(notes[i] + 12), bell, 0.08f);
  }
  return s;
}

Synth HintSound() {
  Synth s(0.5f);
  s.Bell(0, Note(A5), 0.3f, 0.1f);
  // Rings for 0.6 s from 0.1 s, longer than the clip. Synth drops the samples past the end, and
  // the closing fade in Normalise smooths the cut.
  s.Bell(0.1f, Note(E6), 0.3f, 0.12f);
  return s;
}

Synth UndoSound() {
  Synth s(0.18f);
  s.Add(Synth::Noise{0, 0.16f, 3600, 1200, 1.2f, 0.5f, 0.02f, 0.05f, 21});
  s.Add(Synth::Tone{0, 0.12f, Note(G5), Note(C5), 0.2f, 0.005f, 0.04f, 1});
  return s;
}

Synth Coin() {
  // Two quick metallic pings, the second higher.
  Synth s(0.6f);
  s.Bell(0, Note(B6), 0.35f, 0.06f);
  s.Bell(0.07f, Note(E6 + 12), 0.35f, 0.12f);
  return s;
}

Synth GoalDone() {
  Synth s(1.0f);
  const int notes[] = {G5, C6, E6, G6};
  for (int i = 0; i < 4; ++i) s.Bell(i * 0.08f, Note(notes[i]), 0.25f, 0.15f);
  s.Add(Synth::Noise{0.25f, 0.5f, 7000, 9000, 3, 0.08f, 0.05f, 0.15f, 31});
  return s;
}

Synth Music() {
  // A calm four-chord pad, eight seconds, that loops cleanly (each chord
  // fades in and out within its bar).
  Synth s(8.0f);
  // Semitones from A4, one row a bar: C major, A minor, D minor, then G without its third. In the
  // third row E5 - 24 + 5 is -12, the A below A4.
  const int chords[4][3] = {{C5 - 12, E5 - 12, G5 - 12}, {A5 - 24, C5 - 12, E5 - 12},
                            {E5 - 24 + 5, A5 - 24 + 5, C5 - 12 + 5}, {G5 - 24, D6 - 24, G5 - 12}};
  for (int bar = 0; bar < 4; ++bar) {
    for (int n : chords[bar]) {
      s.Add(Synth::Tone{bar * 2.0f, 2.0f, Note(n), Note(n), 0.2f, 0.5f, 0.9f, 3, 0.3f, 0.002f});
    }
    // Lasts five decays, 1.5 s, so starting half a second into the bar it ends exactly with the
    // bar, and the last one with the clip.
    s.Bell(bar * 2.0f + 0.5f, Note(chords[bar][2] + 24), 0.05f, 0.3f);
  }
  return s;
}

}  // namespace

std::vector<float> SynthesiseSound(TypeSound type) {
  static const int kLevelUp[] = {C5, E5, G5, C6, E6};
  static const int kUnlock[] = {G5, D6, G6};
  // A value outside the enum matches no case and leaves this buffer empty; Normalise returns at
  // once on an empty buffer, so the caller gets an empty vector, as for none.
  Synth s(0);
  switch (type) {
    case TypeSound::sfx_button_click: s = Click(); break;
    case TypeSound::tap: s = Tap(); break;
    case TypeSound::open_popup: s = Whoosh(true); break;
    case TypeSound::close_popup: s = Whoosh(false); break;
    case TypeSound::wrong_card: s = Buzz(1); break;
    case TypeSound::no_move: s = Buzz(2); break;
    case TypeSound::deal_card: s = CardSlide(); break;
    case TypeSound::tap_card: s = TapCard(); break;
    case TypeSound::end_drag: s = Drop(); break;
    case TypeSound::card_to_foundation:
    case TypeSound::enter_foundation: s = Chime(); break;
    case TypeSound::share_card: s = Shuffle(); break;
    case TypeSound::winning: s = Fanfare(false); break;
    case TypeSound::cinematic_win: s = Fanfare(true); break;
    case TypeSound::hint: s = HintSound(); break;
    case TypeSound::undo: s = UndoSound(); break;
    // The count must match the length of the array, since Arpeggio cannot check it.
    case TypeSound::level_up: s = Arpeggio(kLevelUp, 5, 0.07f, 0.06f); break;
    case TypeSound::unlock: s = Arpeggio(kUnlock, 3, 0.1f, 0.12f); break;
    case TypeSound::finish_goal: s = GoalDone(); break;
    case TypeSound::close_goal: s = Coin(); break;
    case TypeSound::bgm_ingame: s = Music(); break;
    case TypeSound::none: return {};
  }
  // Music sits under the effects; every effect shares one loudness.
  s.Normalise(type == TypeSound::bgm_ingame ? 0.08f : 0.16f);
  // Samples() returns a reference, so without the move the whole buffer would be copied.
  return std::move(s.Samples());
}

std::vector<std::uint8_t> SoundWav(TypeSound type) {
  const std::vector<float> samples = SynthesiseSound(type);
  if (samples.empty()) return {};
  return EncodeWav(samples);
}

}  // namespace freecell::content
