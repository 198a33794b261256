#pragma once
// A tiny offline synthesiser: voices are mixed into a mono float buffer,
// every voice shaped by an envelope so nothing starts or stops with a click.

#include <cstdint>
#include <vector>

namespace freecell::content {

constexpr int kSampleRate = 44100;

class Synth {
 public:
  explicit Synth(float seconds);

  std::vector<float>& Samples() { return samples_; }
  const std::vector<float>& Samples() const { return samples_; }

  // A tone gliding from f0 to f1 Hz, with `partials` harmonics falling off
  // by `brightness` (0 = pure sine), attack then exponential decay.
  struct Tone {
    float start = 0, length = 0.2f;
    float f0 = 440, f1 = 440;
    float gain = 0.5f;
    float attack = 0.005f, decay = 0.1f;  // decay: seconds to fall to ~37 %
    int partials = 1;
    float brightness = 0.5f;
    float vibrato = 0;
  };
  void Add(const Tone& tone);

  // A bell: inharmonic partials that ring out.
  void Bell(float start, float freq, float gain, float decay);

  // Noise through a band-pass whose centre glides from f0 to f1 Hz.
  struct Noise {
    float start = 0, length = 0.05f;
    float f0 = 2000, f1 = 2000;
    float q = 1.0f;
    float gain = 0.5f;
    float attack = 0.002f, decay = 0.02f;
    std::uint32_t seed = 1;
  };
  void Add(const Noise& noise);

  // Loudness matching: scales so the loudest 50 ms reach `rms`, then lowers
  // the whole clip if a peak would pass `peak`. Ends with short fades.
  void Normalise(float rms = 0.16f, float peak = 0.89f);

 private:
  std::vector<float> samples_;
};

// 16-bit PCM mono WAV bytes of samples in -1..1.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);

}  // namespace freecell::content
