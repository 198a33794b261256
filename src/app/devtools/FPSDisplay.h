#pragma once
// The developer's frame-time overlay, toggled with F3: the smoothed frame
// time and the rate it makes, in small dark-blue figures at the top left,
// above everything. Hidden at start; shown, it follows every frame (real
// time, whatever the game's time scale).
#include <string>

#include "base/Event.h"

namespace freecell::engine {
class Engine;
class Node;
class TextView;
}  // namespace freecell::engine

namespace freecell::app {

class FPSDisplay {
 public:
  static constexpr float kSmoothing = 0.1f;

  explicit FPSDisplay(engine::Engine& engine);
  ~FPSDisplay();
  FPSDisplay(const FPSDisplay&) = delete;
  FPSDisplay& operator=(const FPSDisplay&) = delete;

  void Toggle();
  bool IsShown() const;
  float SmoothedSeconds() const { return deltaTime_; }
  const std::string& Text() const;
  // "{0:0.0} ms ({1:0.} fps)" of a smoothed frame time.
  static std::string Format(float seconds);

 private:
  void Update(float unscaledSeconds);

  engine::Engine& engine_;
  engine::Node* canvas_ = nullptr;
  engine::TextView* text_ = nullptr;
  float deltaTime_ = 0.0f;
  ScopedSubscription onUpdate_;
  ScopedSubscription onKey_;
};

}  // namespace freecell::app
