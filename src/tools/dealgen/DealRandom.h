#pragma once
// The generator's pseudo-random source. Hand-rolled (xoshiro256** seeded through splitmix64)
// rather than <random> distributions, whose output differs between standard libraries: a seed
// must rebuild the same data set on every machine.

#include <cstdint>

namespace freecell::tools {

class DealRandom {
 public:
  DealRandom() : DealRandom(0, 0) {}
  // One independent stream per (seed, stream): the generator gives every candidate shuffle its
  // own stream so that results do not depend on which worker judged it.
  DealRandom(std::uint64_t seed, std::uint64_t stream) {
    std::uint64_t x = seed ^ (stream * 0xD1B54A32D192ED03ull);
    for (auto& s : state_) s = SplitMix(x);
  }

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }

  // Uniform integer in [0, count); 0 when count <= 0. Unbiased (rejection of the short tail).
  int NextIndex(int count) {
    if (count <= 1) return 0;
    const std::uint64_t n = static_cast<std::uint64_t>(count);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t r = Next();
    while (r >= limit) r = Next();
    return static_cast<int>(r % n);
  }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::uint64_t state_[4];
};

}  // namespace freecell::tools
