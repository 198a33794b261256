#pragma once
// A frame loop on a manual clock with no window: for tests of timing and of
// the node tree that need no pixels.

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/time/FrameLoop.h"

namespace freecell::engine {

class LoopTest : public ::testing::Test {
 protected:
  // Advances the clock by `seconds` and runs one frame.
  void Step(float seconds) {
    time_.Advance(seconds);
    loop_.RunFrame();
  }
  void Steps(int count, float seconds) {
    for (int i = 0; i < count; ++i) Step(seconds);
  }
  Node& Root() { return loop_.GetScene().Root(); }

  ManualTimeSource time_;
  FrameLoop loop_{time_};
};

}  // namespace freecell::engine
