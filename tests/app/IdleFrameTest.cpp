// An idle board costs nothing: the game skips frames while nothing is live,
// so a settled board presents no new frame for a second of manual clock, and
// input, a tween or a timer wakes it. The pollers that run per frame (the
// board clock, the idle-hint clock) still keep their time while asleep.
#include <gtest/gtest.h>

#include "MovableCard.h"
#include "app/GameApp.h"
#include "board/views/CardView.h"
#include "core/GameController.h"
#include "engine/platform/Headless.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "popups/framework/PopupManager.h"
#include "support/TempFolder.h"

namespace freecell::app {
namespace {

// TimeWaitNextAutoHint in the shipped tuning table.
constexpr float kShippedAutoHintWait = 15.0f;

struct IdleBoard : ::testing::Test {
  IdleBoard() : h(Options()) {
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = folder.Path();
    options.RandomSeed = 3;
    app = std::make_unique<GameApp>(h.GetEngine(), options);
    app->Start();
    h.Advance(1.0f);
    h.PressKey(engine::Key::Back);  // the rules over a new player's first deal
    h.Advance(3.0f);                // the deal has landed, the board is still
  }
  static engine::HeadlessHarness::Options Options() {
    engine::HeadlessHarness::Options o;
    o.drawEveryFrame = true;  // as the game: every frame run may present
    o.skipIdleFrames = true;
    return o;
  }
  std::uint64_t Presented() { return h.GetEngine().PresentedFrames(); }
  // Presents over `seconds` of 60 Hz frames.
  std::uint64_t PresentsDuring(float seconds) {
    const std::uint64_t before = Presented();
    h.Advance(seconds);
    return Presented() - before;
  }
  // A red square on top of the board, where no layout places it.
  engine::Node* Probe() {
    engine::Node* canvas = &MovableCard()->GetNode();
    while (canvas->Parent() != &h.GetScene().Root()) canvas = canvas->Parent();
    engine::Node* probe = canvas->CreateChild("Probe");
    probe->SetSize({60, 60});
    probe->Add<engine::ImageView>(nullptr, Color{220, 30, 30, 255});
    return probe;
  }
  board::CardView* MovableCard() { return freecell::app::MovableCard(*app); }

  testing::TempFolder folder;
  engine::HeadlessHarness h;
  std::unique_ptr<GameApp> app;
};

TEST_F(IdleBoard, PresentsNothingForASecondAndRunsFewFrames) {
  ASSERT_EQ(app->Popups().TotalPopupOnStack(), 0);
  const std::uint64_t framesBefore = h.FramesRun();
  EXPECT_EQ(PresentsDuring(1.0f), 0u) << "a still board draws nothing new";
  // Only the timed looks (the orientation poll) run, not 60 frames.
  EXPECT_LT(h.FramesRun() - framesBefore, 15u);
}

TEST_F(IdleBoard, InputWakesIt) {
  board::CardView* card = MovableCard();
  ASSERT_NE(card, nullptr);
  h.Press(&card->GetNode());
  EXPECT_GT(Presented(), 0u);
  const std::uint64_t pressed = Presented();
  h.DragTo({100, -100}, 10);
  EXPECT_GE(Presented() - pressed, 9u) << "the dragged card is drawn on every move";
  h.Release();
  h.Advance(1.0f);
}

TEST_F(IdleBoard, ATweenWakesItUntilItEnds) {
  engine::Node* probe = Probe();
  engine::TweenHandle grow = h.GetEngine().Tweens().Move(probe, {300, 0}, 1.0f).SetEase(engine::Ease::Linear);
  int calls = 0;
  const std::uint64_t before = Presented();
  while (grow.IsActive() && calls < 120) {
    h.Frame();
    ++calls;
  }
  EXPECT_GE(calls, 30) << "the tween ran its time";
  EXPECT_GE(Presented() - before, static_cast<std::uint64_t>(calls - 1)) << "a moving picture is drawn frame after frame";
  h.Frame();
  EXPECT_EQ(PresentsDuring(1.0f), 0u) << "and the board sleeps again";
}

TEST_F(IdleBoard, ATimerWakesItOnTime) {
  engine::Node* probe = Probe();
  h.Frame();
  bool fired = false;
  h.GetEngine().Delays().DelayAction(0.5f, [&] {
    fired = true;
    probe->SetPosition({0, 200});
  });
  EXPECT_EQ(PresentsDuring(0.4f), 0u);
  EXPECT_FALSE(fired);
  EXPECT_EQ(PresentsDuring(0.2f), 1u) << "one frame shows the change";
  EXPECT_TRUE(fired);
}

// After the first move the clock runs: its text changes once a second, and
// the idle hint still comes after its wait although nothing else moves.
TEST_F(IdleBoard, TheClockTicksOnceASecondAndTheIdleHintStillComes) {
  GameController& c = app->Board().Controller();
  board::CardView* card = MovableCard();
  ASSERT_NE(card, nullptr);
  h.Tap(&card->GetNode());
  h.Advance(2.0f);
  ASSERT_TRUE(app->Board().Screen().IsGameStarted());
  const float before = app->Board().Screen().TimePlaying();
  const std::uint64_t presents = PresentsDuring(3.0f);
  EXPECT_NEAR(app->Board().Screen().TimePlaying() - before, 3.0f, 0.05f) << "no time lost asleep";
  EXPECT_GE(presents, 3u);
  EXPECT_LE(presents, 4u) << "one new picture a second";
  EXPECT_FALSE(c.IsShowHint);
  h.Advance(kShippedAutoHintWait + 0.5f);
  EXPECT_TRUE(c.IsShowHint) << "the idle hint woke the board";
}

}  // namespace
}  // namespace freecell::app
