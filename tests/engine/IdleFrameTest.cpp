// The loop's idle frames: with nothing live no frame runs and nothing is
// presented; a tween, a frame-by-frame routine, a timed wait, a delayed call,
// input, a post from another thread and RequestFrameAfter each bring frames
// back when they are due (a live frame is followed by one more), and time
// asleep is counted in full. A frame that
// would draw what is on screen already presents nothing.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Headless.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"

namespace freecell::engine {
namespace {

class IdleFrameTest : public ::testing::Test {
 protected:
  static HeadlessHarness::Options Options() {
    HeadlessHarness::Options o;
    o.drawEveryFrame = true;
    o.skipIdleFrames = true;
    return o;
  }
  IdleFrameTest() {
    box_ = h_.Canvas()->CreateChild("Box");
    box_->SetSize({100, 100});
    box_->Add<ImageView>(nullptr, Color{200, 40, 40, 255});
    h_.Frames(3);
  }
  // Frames run and pictures presented over `seconds` of 60 Hz calls.
  std::pair<std::uint64_t, std::uint64_t> During(float seconds) {
    const std::uint64_t frames = h_.FramesRun(), presents = h_.GetEngine().PresentedFrames();
    h_.Advance(seconds);
    return {h_.FramesRun() - frames, h_.GetEngine().PresentedFrames() - presents};
  }
  HeadlessHarness h_{Options()};
  Node* box_ = nullptr;
};

TEST_F(IdleFrameTest, AStillSceneRunsNoFrameAndPresentsNothing) {
  EXPECT_EQ(During(1.0f), std::make_pair(std::uint64_t{0}, std::uint64_t{0}));
  EXPECT_FALSE(h_.Loop().SecondsUntilFrame().has_value()) << "only an event can wake it";
}

TEST_F(IdleFrameTest, ATweenRunsEveryFrameUntilItEnds) {
  h_.GetEngine().Tweens().Move(box_, {200, 0}, 0.5f);
  const auto [frames, presents] = During(0.5f);
  EXPECT_GE(frames, 28u);
  EXPECT_GE(presents, frames - 3) << "all but the still first and last";
  h_.Advance(0.1f);
  EXPECT_EQ(box_->Position(), (Vec2{200, 0}));
  EXPECT_EQ(During(1.0f).first, 0u);
}

TEST_F(IdleFrameTest, TimedWaitsWakeTheLoopWhenDueAndCountTheTimeAsleep) {
  bool called = false;
  h_.GetEngine().Delays().DelayAction(0.5f, [&] { called = true; });
  h_.Frames(2);  // the call's one frame, and the one after any live frame
  const double start = h_.Time();
  EXPECT_EQ(During(0.45f).first, 0u);
  EXPECT_FALSE(called);
  EXPECT_EQ(During(0.1f).first, 1u) << "one frame, when the call is due";
  EXPECT_TRUE(called);
  EXPECT_NEAR(h_.Time() - start, 0.5, 0.02) << "the frame counts the time asleep";

  int woke = 0;
  RoutineOwner owner(&h_.Loop().Routines());
  owner.Start([](int& count) -> Routine {
    co_await Seconds{2.0f};
    ++count;
  }(woke));
  const double begun = h_.Time();
  EXPECT_EQ(During(2.0f).first, 1u);
  EXPECT_EQ(woke, 1);
  EXPECT_NEAR(h_.Time() - begun, 2.0, 0.02);
}

TEST_F(IdleFrameTest, RequestsInputAndPostsWakeIt) {
  h_.Loop().RequestFrameAfter(0.3f);
  EXPECT_EQ(During(0.25f).first, 0u);
  EXPECT_EQ(During(0.1f).first, 1u);

  h_.GetEngine().GetInput().PushKey(Key::Other);
  EXPECT_EQ(During(0.04f).first, 2u) << "queued input, and one frame more to see what it changed";

  std::thread([this] { h_.GetEngine().Delays().Post([] {}); }).join();
  EXPECT_EQ(During(0.04f).first, 2u) << "a call posted by a thread, and one more";
  EXPECT_EQ(During(1.0f).first, 0u);
}

TEST_F(IdleFrameTest, AFrameThatDrawsTheSamePicturePresentsNothing) {
  h_.Loop().RequestFrame();
  EXPECT_EQ(During(0.02f), std::make_pair(std::uint64_t{1}, std::uint64_t{0}));
  box_->SetPosition({10, 0});
  h_.Loop().RequestFrame();
  EXPECT_EQ(During(0.02f), std::make_pair(std::uint64_t{1}, std::uint64_t{1}));
}

}  // namespace
}  // namespace freecell::engine
