#pragma once
// A clock tests move by hand: "an hour later" without waiting an hour.

#include <atomic>

#include "Clock.h"

namespace freecell::server::testing {

class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t start = 1'800'000'000) : now_(start) {}
  std::int64_t NowSeconds() const override { return now_.load(); }
  void Advance(std::int64_t seconds) { now_ += seconds; }

 private:
  std::atomic<std::int64_t> now_;
};

}  // namespace freecell::server::testing
