#pragma once
// Where the model gets today's date and its random numbers. Injected so that
// tests run on a fixed day and a scripted sequence of draws.

#include <cstdint>
#include <random>

#include "model/Date.h"

namespace freecell {

class DateSource {
 public:
  virtual ~DateSource() = default;
  virtual Date Today() const = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, count); 0 when count is not positive.
  virtual std::int32_t NextIndex(std::int32_t count) = 0;
};

// The device's local calendar day.
class SystemDateSource final : public DateSource {
 public:
  Date Today() const override;
};

class StdRandomSource final : public RandomSource {
 public:
  StdRandomSource();
  explicit StdRandomSource(std::uint32_t seed) : engine_(seed) {}
  std::int32_t NextIndex(std::int32_t count) override;

 private:
  std::mt19937 engine_;
};

}  // namespace freecell
