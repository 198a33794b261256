#pragma once
// Frame time, real time and the time scale.
//
// The loop asks its TimeSource for "now" once a frame. The game runs on a
// SteadyTimeSource; tests and the headless harness use a ManualTimeSource and
// step it themselves, so every animation and delay is deterministic.

#include <cstdint>

namespace freecell::engine {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds since an arbitrary origin; never goes backwards.
  virtual double Now() const = 0;
};

class SteadyTimeSource final : public TimeSource {
 public:
  double Now() const override;
};

class ManualTimeSource final : public TimeSource {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { if (seconds > 0) now_ += seconds; }

 private:
  double now_ = 0.0;
};

class Clock {
 public:
  // A frame never counts more than this much time, so a stall (a debugger,
  // a phone waking up) does not fast-forward every animation.
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

  explicit Clock(const TimeSource& source);

  // Starts a frame: reads the source and works out this frame's times.
  // `waited`: seconds the loop chose to sleep before this frame (idle
  // frames skipped); they count in full, only a stall beyond them is cut.
  void BeginFrame(double waited = 0.0);

  // This frame's duration in game seconds (real, clamped, times the scale).
  float DeltaTime() const { return delta_; }
  // This frame's duration in seconds, clamped but not scaled.
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  // Game seconds since the clock started: the sum of DeltaTime().
  double Time() const { return time_; }
  // The sum of UnscaledDeltaTime().
  double UnscaledTime() const { return unscaledTime_; }
  // Seconds on the source since the clock was made (not clamped).
  double RealTime() const;
  // The source's time now, and when this frame began (the loop's wake-ups
  // are kept on it).
  double SourceNow() const { return source_.Now(); }
  double FrameSourceTime() const { return lastNow_; }
  // Frames begun so far; 0 before the first frame.
  std::uint64_t Frame() const { return frame_; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

 private:
  const TimeSource& source_;
  double origin_;
  double lastNow_;
  float delta_ = 0.0f;
  float unscaledDelta_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  float timeScale_ = 1.0f;
  std::uint64_t frame_ = 0;
};

}  // namespace freecell::engine
