/*
 * Mixes tones, bells and filtered noise into one sample buffer, and packs finished samples as a
 * WAV file. Each voice is computed sample by sample, shaped by Envelope and added to what is
 * already there, so overlapping voices simply sum. Normalise belongs after the last voice, because
 * it measures the whole mix and anything added later would escape that level.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace freecell::content {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Attack ramp (raised cosine) then exponential decay, and a 4 ms release
// at the very end of the voice so it always lands on zero.
float Envelope(float t, float length, float attack, float decay) {
  if (t < 0 || t >= length) return 0;
  float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
  // Turns the straight ramp into an S-curve: a quarter of the way gives 0.15, halfway 0.5. An
  // attack of zero starts at full level.
  a = 0.5f - 0.5f * std::cos(a * 3.14159265f);
  const float d = decay > 0 ? std::exp(-std::max(0.0f, t - attack) / decay) : 1.0f;
  const float release = std::min(1.0f, (length - t) / 0.004f);
  return a * d * release;
}

}  // namespace

Synth::Synth(float seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0f) {}

void Synth::Add(const Tone& tone) {
  const int begin = static_cast<int>(tone.start * kSampleRate);
  const int count = static_cast<int>(tone.length * kSampleRate);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const int at = begin + i;
    // Parts of a voice outside the clip are dropped, so a recipe may let a voice overrun.
    if (at < 0 || at >= static_cast<int>(samples_.size())) continue;
    const float t = static_cast<float>(i) / kSampleRate;
    const float k = tone.length > 0 ? t / tone.length : 0;
    // Exponential glide sounds even to the ear.
    float f = tone.f0 * std::pow(tone.f1 / tone.f0, k);
    if (tone.vibrato > 0) f *= 1 + tone.vibrato * std::sin(kTwoPi * 5.5f * t);
    // Phase is summed in cycles because the pitch moves; computing it as f * t would bend a glide
    // to the wrong pitch.
    phase += f / kSampleRate;
    float v = 0, norm = 0, amp = 1;
    for (int p = 1; p <= tone.partials; ++p) {
      // Harmonics above 0.45 of the sample rate, 19845 Hz, would fold back as false lower pitches.
      if (f * p > kSampleRate * 0.45f) break;
      v += amp * std::sin(kTwoPi * static_cast<float>(std::fmod(phase * p, 1.0)));
      norm += amp;
      amp *= tone.brightness;
    }
    // Dividing by the summed amplitudes keeps the level near gain however many partials there are.
    // The floor of 1 covers a voice with no audible partial, where norm is 0.
    samples_[at] += tone.gain * Envelope(t, tone.length, tone.attack, tone.decay) * v / std::max(norm, 1.0f);
  }
}

void Synth::Bell(float start, float freq, float gain, float decay) {
  static const float ratios[] = {1.0f, 2.01f, 2.76f, 4.07f, 5.40f};
  static const float gains[] = {1.0f, 0.5f, 0.35f, 0.2f, 0.12f};
  for (int i = 0; i < 5; ++i) {
    Tone t;
    t.start = start;
    t.f0 = t.f1 = freq * ratios[i];
    t.gain = gain * gains[i];
    t.attack = 0.002f;
    // Higher partials die sooner: the fifth decays 3.4 times as fast as the first.
    t.decay = decay / (1 + i * 0.6f);
    t.length = decay * 5;
    Add(t);
  }
}

void Synth::Add(const Noise& n) {
  const int begin = static_cast<int>(n.start * kSampleRate);
  const int count = static_cast<int>(n.length * kSampleRate);
  std::uint32_t state = n.seed * 747796405u + 2891336453u;
  // State-variable band-pass filter.
  float low = 0, band = 0;
  for (int i = 0; i < count; ++i) {
    const int at = begin + i;
    state = state * 1664525u + 1013904223u;
    const float white = ((state >> 8) & 0xFFFF) / 32768.0f - 1.0f;
    const float t = static_cast<float>(i) / kSampleRate;
    const float k = n.length > 0 ? t / n.length : 0;
    const float fc = n.f0 * std::pow(n.f1 / n.f0, k);
    // The centre is capped at 8820 Hz, since this filter turns unstable when its coefficient grows
    // too large. A glide from 7000 to 9000 Hz flattens out there.
    const float f = 2 * std::sin(3.14159265f * std::min(fc, kSampleRate * 0.2f) / kSampleRate);
    const float q = 1.0f / std::max(n.q, 0.3f);
    low += f * band;
    const float high = white - low - q * band;
    band += f * high;
    // Checked after the filter step, so noise and filter state advance even for samples that are
    // not kept.
    if (at < 0 || at >= static_cast<int>(samples_.size())) continue;
    samples_[at] += n.gain * Envelope(t, n.length, n.attack, n.decay) * band;
  }
}

void Synth::Normalise(float rms, float peak) {
  if (samples_.empty()) return;
  const std::size_t window = kSampleRate / 20;
  double loudest = 0, sum = 0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    sum += samples_[i] * samples_[i];
    // Keeps a running sum over 2205 samples (50 ms) by removing the one that just left the window.
    if (i >= window) sum -= samples_[i - window] * samples_[i - window];
    loudest = std::max(loudest, sum / std::min(window, i + 1));
  }
  // A silent clip stays as it is; the division below would have no level to scale from.
  if (loudest <= 0) return;
  float gain = rms / static_cast<float>(std::sqrt(loudest));
  float top = 0;
  for (float s : samples_) top = std::max(top, std::fabs(s));
  if (top * gain > peak) gain = peak / top;
  // About 2 ms, 88 samples, or half of a shorter clip so that the two fades never overlap.
  const std::size_t fade = std::min<std::size_t>(samples_.size() / 2, kSampleRate / 500);
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    float g = gain;
    if (i < fade) g *= static_cast<float>(i) / fade;
    if (samples_.size() - 1 - i < fade) g *= static_cast<float>(samples_.size() - 1 - i) / fade;
    samples_[i] *= g;
  }
}

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out(44 + dataBytes);
  std::size_t at = 0;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto u16 = [&](std::uint16_t v) {
    out[at++] = static_cast<std::uint8_t>(v);
    out[at++] = static_cast<std::uint8_t>(v >> 8);
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(t[i]);
  };
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the data.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(sampleRate));
  u32(static_cast<std::uint32_t>(sampleRate * 2));
  u16(2);   // bytes a frame
  u16(16);  // bits a sample
  tag("data");
  u32(dataBytes);
  for (float s : samples) {
    // Clamped because a value beyond 1 would not fit in 16 bits after scaling.
    const float c = std::clamp(s, -1.0f, 1.0f);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
  }
  return out;
}

}  // namespace freecell::content
