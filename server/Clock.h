#pragma once
// Wall-clock seconds for token expiry and rate windows. Tests hand in a
// clock they move by hand, so "an hour later" needs no waiting.

#include <chrono>
#include <cstdint>

namespace freecell::server {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t NowSeconds() const override {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace freecell::server
