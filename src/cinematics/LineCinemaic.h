#pragma once
// The line: the cards gather in two stacks at the top corners, red on the
// left and black on the right, then stream out in two lines that cross the
// screen and leave past the opposite corners, each card joining the back of
// its stack again. After a few seconds of streaming it ends.
#include <deque>

#include "cinematics/Cinematic.h"

namespace freecell::cinematics {

class LineCinemaic final : public Cinematic {
 public:
  static constexpr float kGatherSeconds = 1.0f;
  static constexpr float kTravelSeconds = 3.5f;
  static constexpr float kLaunchIntervalPortrait = 0.3f;
  static constexpr float kLaunchIntervalOther = 0.8f;
  // How long the streams flow before the cinematic ends itself.
  static constexpr float kStreamSeconds = 5.0f;

  using Cinematic::Cinematic;
  const char* Name() const override { return "line"; }
  engine::Routine Run() override;
  void End() override;

 private:
  void Launch(std::deque<int>& queue, int stream);

  // Card indices waiting at each start, in launch order.
  std::deque<int> blackQueue_;  // even cards, from the right
  std::deque<int> redQueue_;    // odd cards, from the left
};

}  // namespace freecell::cinematics
