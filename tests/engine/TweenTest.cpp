/*
 * Plays tweens on a node and its components with fixed frame times and compares the values reached
 * with hand-computed points on the curve. A tween is made through the manager, set up by chained
 * calls, and first advances in the frame after its creation or after its delay. The rest covers
 * how a tween ends: by time, by Complete, by Kill or with its target, and which of these run the
 * completion callback. Several callbacks start or complete tweens themselves, so the manager has
 * to cope with changes during its own update.
 */
#include "engine/time/Tween.h"

#include <string>
#include <vector>

#include "LoopFixture.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/OpacityGroup.h"

namespace freecell::engine {
namespace {

class TweenTest : public LoopTest {
 protected:
  TweenManager& Tweens() { return loop_.Tweens(); }
  // Set after the base fixture is built, so Root() can already be used here.
  Node* node_ = Root().CreateChild("Target");
};

TEST_F(TweenTest, StartsOnTheNextFrameAndFollowsTheCurve) {
  Tweens().Move(node_, {100, 0}, 1.0f).SetEase(Ease::Linear);
  // The frame time already gone when the tween was made does not count.
  EXPECT_FLOAT_EQ(node_->Position().x, 0.0f);
  const float expected[] = {25, 50, 75, 100};
  for (float x : expected) {
    Step(0.25f);
    EXPECT_NEAR(node_->Position().x, x, 1e-3f);
  }
}

TEST_F(TweenTest, TweenMadeDuringAFrameSkipsThatFrame) {
  TweenHandle tween;
  loop_.OnUpdate.Subscribe([&](float) {
    // The subscriber runs in each frame, so this condition keeps it from making a second tween. A
    // handle that was never assigned counts as inactive.
    if (!tween.IsActive() && node_->Position().x == 0) {
      tween = Tweens().MoveX(node_, 10, 0.5f).SetEase(Ease::Linear);
    }
  });
  Step(0.25f);  // made here, in the update phase
  EXPECT_FLOAT_EQ(node_->Position().x, 0.0f);
  Step(0.25f);
  // The tween has played 0.25 s of its 0.5 s, half of the way to 10. Had the frame that made it
  // counted too, it would already be at 10.
  EXPECT_NEAR(node_->Position().x, 5.0f, 1e-3f);
}

struct EaseAtHalf {
  Ease ease;
  // Share of the distance covered when half of the duration is over.
  float value;
};

class TweenEaseTest : public TweenTest, public ::testing::WithParamInterface<EaseAtHalf> {};

TEST_P(TweenEaseTest, ValueHalfwayFollowsTheEase) {
  // A distance of 1000 turns the tolerance of 0.5 below into 0.0005 of the curve's own 0 to 1
  // range.
  Tweens().MoveX(node_, 1000, 1.0f).SetEase(GetParam().ease);
  Steps(2, 0.25f);
  EXPECT_NEAR(node_->Position().x, GetParam().value * 1000, 0.5f);
}

// At t = 0.5, InQuad gives 0.5² = 0.25, OutQuad 1 - 0.5² = 0.75, OutCirc the root of 1 - 0.5²,
// about 0.866, and OutQuint 1 - 0.5⁵ = 0.96875.
INSTANTIATE_TEST_SUITE_P(Curves, TweenEaseTest,
                         ::testing::Values(EaseAtHalf{Ease::Linear, 0.5f}, EaseAtHalf{Ease::InQuad, 0.25f},
                                           EaseAtHalf{Ease::OutQuad, 0.75f}, EaseAtHalf{Ease::OutCirc, 0.8660254f},
                                           EaseAtHalf{Ease::InOutCubic, 0.5f},
                                           EaseAtHalf{Ease::OutQuint, 0.96875f}));

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Tweens().MoveX(node_, 100, 1.0f);
  Steps(2, 0.25f);
  EXPECT_NEAR(node_->Position().x, 75.0f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsThenStartsFromWhereTheValueIsThen) {
  Tweens().MoveX(node_, 100, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(0.25f);
  node_->SetPosition({40, 0});  // moved while the tween waits
  Step(0.25f);                  // delay over, nothing played yet
  EXPECT_NEAR(node_->Position().x, 40.0f, 1e-3f);
  Steps(2, 0.25f);
  // The start value is read when the delay ends, so half the time covers half of the way from 40
  // to 100, which gives 70. A start value taken at creation would give 50.
  EXPECT_NEAR(node_->Position().x, 70.0f, 1e-3f);
}

TEST_F(TweenTest, TweensFinishingTogetherCompleteInCreationOrder) {
  std::vector<std::string> order;
  Node* other = Root().CreateChild("Other");
  Tweens().MoveX(node_, 1, 0.3f).OnComplete([&] { order.push_back("first"); });
  Tweens().MoveX(other, 1, 0.1f).OnComplete([&] { order.push_back("second"); });
  // One frame passes both ends. The second tween was due after 0.1 s, yet it completes last,
  // because creation order counts and not the time each was due.
  Step(0.3f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOnTheSameNode) {
  int completions = 0;
  Tweens().MoveX(node_, 10, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
    ++completions;
    // Adds a tween while the manager is still finishing the current one, so the manager's update
    // has to tolerate new entries.
    Tweens().MoveX(node_, 0, 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  });
  Step(0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(node_->Position().x, 10.0f);  // the second waits for the next frame
  Step(0.05f);
  EXPECT_NEAR(node_->Position().x, 5.0f, 1e-3f);
  Step(0.05f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsTheCompletionOnce) {
  int completions = 0;
  TweenHandle tween = Tweens().Move(node_, {30, 40}, 1.0f).OnComplete([&] { ++completions; });
  Step(0.1f);
  tween.Complete();
  EXPECT_EQ(node_->Position(), (Vec2{30, 40}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
  // A handle stays usable after its tween is over; completing it again does nothing.
  tween.Complete();
  Step(1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsStillLandsOnTheTarget) {
  bool done = false;
  TweenHandle tween = Tweens().MoveX(node_, 50, 0.2f).SetDelay(1.0f).OnComplete([&] { done = true; });
  // The tween has not begun to play, yet Complete skips both the delay and the motion.
  tween.Complete();
  EXPECT_FLOAT_EQ(node_->Position().x, 50.0f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, CompletionThatCompletesItsOwnTweenRunsOnce) {
  int completions = 0;
  TweenHandle tween;
  tween = Tweens().MoveX(node_, 5, 0.2f).OnComplete([&] {
    ++completions;
    // The tween must already count as finished when its callback runs, or this call would start
    // the completion again without end.
    tween.Complete();
  });
  tween.Complete();
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletion) {
  bool done = false;
  TweenHandle tween = Tweens().MoveX(node_, 100, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Steps(2, 0.25f);
  tween.Kill();
  Steps(4, 0.25f);
  // Killed after 0.5 s of 1 s, the node keeps its halfway value of 50; a second more of frames
  // does not move it.
  EXPECT_NEAR(node_->Position().x, 50.0f, 1e-3f);
  EXPECT_FALSE(done);
  EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweenSilently) {
  bool done = false;
  TweenHandle tween = Tweens().MoveX(node_, 100, 0.5f).OnComplete([&] { done = true; });
  Step(0.1f);
  // Destruction is deferred, so the node pointer stays valid only until the end of the coming
  // frame and is not used after that.
  node_->Destroy();
  Step(0.1f);  // the node is freed at the end of this frame
  EXPECT_FALSE(tween.IsActive());
  // The target no longer exists, so this must neither write a position nor run the callback.
  tween.Complete();
  Step(1.0f);
  EXPECT_FALSE(done);
}

TEST_F(TweenTest, YoyoLoopsComeBackToTheStart) {
  // Each loop lasts the full 0.5 s: the first goes from 0 to 10, the second back from 10 to 0, so
  // the whole takes 1 s.
  Tweens().MoveX(node_, 10, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Steps(2, 0.25f);
  EXPECT_NEAR(node_->Position().x, 10.0f, 1e-3f);
  Step(0.25f);
  EXPECT_NEAR(node_->Position().x, 5.0f, 1e-3f);
  Step(0.25f);
  EXPECT_NEAR(node_->Position().x, 0.0f, 1e-3f);
  EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, PunchReturnsToTheStart) {
  node_->SetPosition({7, 3});
  bool done = false;
  Tweens().PunchPosition(node_, {15, 0}, 0.1f, 10, 0.0f).OnComplete([&] { done = true; });
  float largest = 0;
  // 20 steps of 0.005 s add up to the duration of 0.1 s, fine enough to see the swings in between.
  for (int i = 0; i < 20; ++i) {
    Step(0.005f);
    largest = std::max(largest, node_->Position().x - 7);
    EXPECT_GE(node_->Position().x, 7.0f - 1e-3f);  // elasticity 0: never past the start
  }
  EXPECT_TRUE(done);
  // Without this, a punch that never moved the node would pass the other checks.
  EXPECT_GT(largest, 5.0f);
  EXPECT_EQ(node_->Position(), (Vec2{7, 3}));
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
  Node* other = Root().CreateChild("Other");
  loop_.GetClock().SetTimeScale(0.5f);
  Tweens().MoveX(node_, 100, 1.0f).SetEase(Ease::Linear);
  Tweens().MoveX(other, 100, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  // Two frames make 0.4 s of real time. At half speed the first tween sees 0.2 s and reaches 20,
  // while the unscaled one sees all 0.4 s and reaches 40.
  Step(0.2f);
  Step(0.2f);
  EXPECT_NEAR(node_->Position().x, 20.0f, 1e-3f);
  EXPECT_NEAR(other->Position().x, 40.0f, 1e-3f);
}

TEST_F(TweenTest, CompleteAllForANodeLeavesOthersRunning) {
  Node* other = Root().CreateChild("Other");
  Tweens().MoveX(node_, 10, 1.0f);
  Tweens().Rotate(node_, 90, 1.0f);
  TweenHandle keeps = Tweens().MoveX(other, 10, 1.0f);
  Tweens().CompleteAll(node_);
  EXPECT_FLOAT_EQ(node_->Position().x, 10.0f);
  EXPECT_FLOAT_EQ(node_->Rotation(), 90.0f);
  EXPECT_TRUE(keeps.IsActive());
}

TEST_F(TweenTest, CompleteAllFinishesChainsStartedByCompletions) {
  Tweens().MoveX(node_, 10, 1.0f).OnComplete([&] { Tweens().MoveY(node_, 20, 1.0f); });
  // The completion of MoveX starts MoveY during this call, so the manager has to go on until no
  // tween is left; one pass over the existing tweens would leave y at 0.
  Tweens().CompleteAll();
  EXPECT_EQ(node_->Position(), (Vec2{10, 20}));
  EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, ComponentPropertiesTween) {
  auto& image = node_->Add<ImageView>();
  auto& group = node_->Add<OpacityGroup>();
  image.SetType(ImageView::Type::Filled);
  image.SetFillAmount(0);
  Tweens().Fill(&image, 0.9f, 0.5f).SetEase(Ease::Linear);
  Tweens().Fade(&image, 0.0f, 0.5f).SetEase(Ease::Linear);
  Tweens().Fade(&group, 0.5f, 0.5f).SetEase(Ease::Linear);
  // Half of the duration: the fill is at 0.45 of 0.9, the group at 0.75 between 1 and 0.5, and
  // alpha at 127.5, hence the tolerance of 1 for a whole-number channel.
  Step(0.25f);
  EXPECT_NEAR(image.FillAmount(), 0.45f, 1e-4f);
  EXPECT_NEAR(image.GetColor().a, 128, 1);
  EXPECT_NEAR(group.Opacity(), 0.75f, 1e-4f);
  // The image's fade still has 0.25 s to go, and both tweens write to the same colour. The next
  // step ends the fade, so the last step leaves the tint alone to set the final colour, alpha
  // included.
  Tweens().Tint(&image, Color{255, 0, 0, 255}, 0.5f).SetEase(Ease::Linear);
  Step(0.25f);
  Step(0.5f);
  EXPECT_EQ(image.GetColor(), (Color{255, 0, 0, 255}));
}

TEST_F(TweenTest, WorldMoveLandsOnTheWorldPointUnderAScaledParent) {
  Node* parent = Root().CreateChild("Parent");
  parent->SetScale(0.5f);
  parent->SetPosition({2, 1});
  node_->SetParent(parent);
  // The target is in world units, while the node's position is measured in the space of its
  // shifted, half-size parent. The point has to be converted, or the node would land elsewhere.
  Tweens().MoveWorld(node_, {-1, 3}, 0.2f);
  Step(0.3f);
  EXPECT_NEAR(node_->WorldPosition().x, -1.0f, 1e-4f);
  EXPECT_NEAR(node_->WorldPosition().y, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace freecell::engine
