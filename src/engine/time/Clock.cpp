/*
 * Turns readings of a time source into the clamped and scaled times of a frame, measured from the
 * reading the previous frame kept.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>

namespace freecell::engine {

double SteadyTimeSource::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock::Clock(const TimeSource& source) : source_(source), origin_(source.Now()), lastNow_(origin_) {}

void Clock::BeginFrame(double waited) {
  const double now = source_.Now();
  const double real = std::max(0.0, now - lastNow_);
  lastNow_ = now;
  // With the cap of 1/3 s, a 2.5 s gap after a wait of 2 s counts as about 2.33 s.
  unscaledDelta_ = static_cast<float>(std::min<double>(real, kMaxDeltaTime + std::max(0.0, waited)));
  delta_ = unscaledDelta_ * timeScale_;
  time_ += delta_;
  unscaledTime_ += unscaledDelta_;
  ++frame_;
}

double Clock::RealTime() const { return source_.Now() - origin_; }

}  // namespace freecell::engine
