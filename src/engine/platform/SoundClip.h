#pragma once
// A sound as encoded bytes (WAV from a generator, or a file's contents); the
// audio players decode it on first play.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace freecell::engine {

class SoundClip {
 public:
  SoundClip(std::string name, std::vector<std::uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

  const std::string& Name() const { return name_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

// A 16-bit PCM WAV file in memory, for generators that synthesise sounds.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels = 1);

}  // namespace freecell::engine
