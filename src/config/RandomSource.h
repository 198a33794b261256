#pragma once
// Uniform random integers for the table lookups. Tests inject their own so
// picks are repeatable.

#include <cstdint>
#include <random>

namespace freecell {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
};

class StdRandomSource final : public RandomSource {
 public:
  StdRandomSource();  // seeded from the system's entropy
  explicit StdRandomSource(std::uint32_t seed) : engine_(seed) {}
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;

 private:
  std::mt19937 engine_;
};

// The process's source, used unless a holder is given another.
RandomSource& DefaultRandomSource();

}  // namespace freecell
