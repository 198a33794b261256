// The goal popup: the rank bar, the collection of finished goals one after
// the other (with the held rotation and the late ready), a rank crossed
// while it is open, the top rank, the developer key, the Goals button, and
// a rank-up during the collection that must not stack a second rating.
#include <algorithm>
#include <string>

#include "PopupWorld.h"
#include "engine/scene/TextView.h"
#include "popups/exp/PopupExp.h"
#include "popups/goal/GoalItemView.h"
#include "popups/goal/PopupGoal.h"
#include "popups/result/PopupResult.h"
#include "ui/Button.h"
#include "ui/ProgressBar.h"

namespace freecell::popups {
namespace {

using testing::PopupWorld;

// From the fade's end: a frame, the pause, then a goal every 0.65 s.
constexpr float kFadeEnds = PopupBase::kShowFadeSeconds;
// The extra 0.05 s puts the sample just past the payment, so that a check at this moment already
// sees it. A check 0.1 s earlier lands 0.05 s before the pause ends and must still see nothing.
constexpr float kFirstPaid = kFadeEnds + PopupGoal::kPauseSeconds + 0.05f;
constexpr float kNextPaid = PopupGoal::kBetweenGoals;

// Every test gets a fresh world whose first deal has already played out, so the popup opens over a
// settled board.
class PopupGoalTest : public ::testing::Test {
 protected:
  // Holds goals 1 (30 points), 3 (20) and 4 (25); `done` of them are met.
  void Hold(std::initializer_list<int> done) {
    // The replacement has to come first, because it sets which goals are held. The loop then
    // writes through references into the model's own list. An id in `done` that is not 1, 3 or 4
    // matches nothing and is ignored.
    w.progression->ReplaceNewGoalTools({1, 3, 4});
    for (GoalPickup& g : w.model->ListGoalPickup()) {
      if (std::find(done.begin(), done.end(), g.Id) != done.end()) g.SetStatusGoal(StatusGoal::DONE);
    }
  }
  // Asks for the popup the way the game does, through the request port, without advancing the
  // clock itself. Called before the first At, it makes second 0 of At the moment of the request.
  PopupGoal& Open() {
    w.requests->RequestShowPopupGoal();
    auto* popup = dynamic_cast<PopupGoal*>(w.manager->GetPopupOnTopStack());
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  bool RotationHeld() { return w.game->Orientations().IsBlockOrientation(); }
  int Played(TypeSound type) { return w.sound.Count(type); }
  // Advances to `t` seconds after the popup was asked for.
  void At(float t) {
    // Turns an absolute time into the step still missing, so calls must come in rising order. Time
    // advanced directly on `w.h` is not counted in `elapsed_` and would shift later checks.
    w.h.Advance(t - elapsed_);
    elapsed_ = t;
  }

  PopupWorld w;
  float elapsed_ = 0.0f;
};

TEST_F(PopupGoalTest, WithNoFinishedGoalItIsReadyRightAfterItsFadeIn) {
  Hold({});
  PopupGoal& popup = Open();
  EXPECT_TRUE(w.Screen().IsGamePaused());
  // Sampled 0.05 s before the fade ends, so together with the next sample it pins readiness to the
  // end of the fade and not merely to some time after opening.
  At(kFadeEnds - 0.05f);
  EXPECT_FALSE(popup.IsPopupInited);
  At(PopupWorld::kShown);
  EXPECT_TRUE(popup.IsPopupInited);
  EXPECT_FALSE(RotationHeld());
  EXPECT_EQ(Played(TypeSound::finish_goal), 0);
  // ClickClose reports whether the close was accepted. The pause is lifted as soon as closing
  // starts, which is why no time passes before the next check.
  EXPECT_TRUE(popup.ClickClose());
  EXPECT_FALSE(w.Screen().IsGamePaused());
}

// The collection can take seconds: a back press during it closes the popup
// as soon as the last goal is in, not never.
TEST_F(PopupGoalTest, ABackPressDuringTheCollectionClosesItOnceCollected) {
  Hold({1});  // 30 points: no rank-up, so nothing opens over it
  PopupGoal& popup = Open();
  At(PopupWorld::kShown);
  // The press falls after the fade-in but inside the pause before the first payment, so it has to
  // be held over the payment instead of being answered at once.
  w.h.PressKey(engine::Key::Back);
  At(kFirstPaid);
  EXPECT_TRUE(popup.IsCollecting());
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 1) << "the goal is paid first";
  // One goal means one payment and then one more interval before the collection ends. The held
  // press closes the popup at that point, and kClosed covers the fade-out.
  At(kFirstPaid + kNextPaid + PopupWorld::kClosed);
  EXPECT_FALSE(popup.IsCollecting());
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
  EXPECT_FALSE(w.Screen().IsGamePaused());
}

TEST_F(PopupGoalTest, ShowsTheRankAndEveryHeldGoal) {
  w.SetRank(0, 10);
  Hold({3});
  PopupGoal& popup = Open();
  // Both layouts are checked, not just the visible one, because the player can rotate while the
  // popup is open. 10 of Novice's 50 points gives the slider value 0.2. Goal 3 is the second one
  // held, so Items[1] is the finished one.
  for (const PopupGoal::Layout* l : {&popup.Potrait(), &popup.Landscape()}) {
    EXPECT_EQ(l->Title->Text(), "Novice");
    EXPECT_EQ(l->Progress->Text(), "10/50");
    EXPECT_FLOAT_EQ(l->Slider->Value(), 0.2f);
    ASSERT_EQ(l->Items.size(), 3u);
    EXPECT_EQ(l->Items[0]->Description().Text(), "Win the game in 120 secs");
    EXPECT_EQ(l->Items[1]->Reward().Text(), "20");
    EXPECT_TRUE(l->Items[1]->DoneMark().ActiveSelf());
    EXPECT_FALSE(l->Items[0]->DoneMark().ActiveSelf());
    EXPECT_FLOAT_EQ(l->Items[0]->BottomPart().Scale().x, GoalItemView::kBottomScaleDoing);
    EXPECT_FLOAT_EQ(l->Items[1]->BottomPart().Scale().x, GoalItemView::kBottomScaleDone);
  }
}

TEST_F(PopupGoalTest, TwoFinishedGoalsArePaidInTurnAfterThePause) {
  // Apprentice needs 100 points and the two goals bring 30 + 25 = 55, so no rank is crossed and
  // the progress can be read as a plain sum.
  w.SetRank(1, 0);
  Hold({1, 4});
  // Starts at a value no count can have, so the final 0 proves that the event fired and was not
  // just the initial value.
  int badge = -1;
  ScopedSubscription goals(w.C().OnUpdateGoalDone, [&](int n) { badge = n; });
  PopupGoal& popup = Open();
  At(PopupWorld::kShown);
  EXPECT_TRUE(RotationHeld());
  EXPECT_FALSE(popup.IsPopupInited) << "ready only once the collection ends";
  EXPECT_EQ(Played(TypeSound::finish_goal), 1);
  EXPECT_TRUE(popup.Shown().Items[0]->IsHighlighted());
  EXPECT_FALSE(popup.Shown().Items[1]->IsHighlighted());
  At(kFirstPaid - 0.1f);
  EXPECT_EQ(w.Rank().CurrentProgress, 0) << "nothing before the pause is over";
  At(kFirstPaid);
  EXPECT_EQ(w.Rank().CurrentProgress, 30) << "goal 1 first";
  At(kFirstPaid + kNextPaid - 0.1f);
  EXPECT_EQ(w.Rank().CurrentProgress, 30);
  At(kFirstPaid + kNextPaid + 0.05f);
  EXPECT_EQ(w.Rank().CurrentProgress, 55) << "then goal 4, 0.65 s later";
  EXPECT_TRUE(RotationHeld());
  EXPECT_FALSE(popup.ClickClose()) << "no closing while collecting";
  // The collection ends one interval after the last payment, not with it: two goals take two
  // intervals from the first payment.
  At(kFirstPaid + 2 * kNextPaid + 0.1f);
  EXPECT_FALSE(popup.IsCollecting());
  EXPECT_TRUE(popup.IsPopupInited);
  EXPECT_FALSE(RotationHeld());
  EXPECT_EQ(badge, 0) << "the goal badge is cleared";
  EXPECT_EQ(Played(TypeSound::close_goal), 2);

  // A copy, so the comparisons below, including those against the reloaded model, work on one
  // fixed list. Goal 3 was held second and is now first: paid goals leave and their replacements
  // are added behind the goals that stay.
  const std::vector<GoalPickup> held = w.model->ListGoalPickup();
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[0].Id, 3) << "the unpaid goal stays";
  EXPECT_NE(held[1].Id, held[2].Id);
  for (const GoalPickup& g : held) EXPECT_FALSE(g.IsDone()) << "the paid goals are gone, fresh ones in their place";
  for (std::size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(popup.Shown().Items[i]->Data().Id, held[i].Id) << "the list shows the goals now held";
    EXPECT_TRUE(popup.Shown().Items[i]->GetNode().ActiveSelf());
  }
  EXPECT_EQ(popup.Shown().Progress->Text(), "55/100");

  // Restarted saves the running model and loads a second one from the same folder, so these checks
  // cover what reached the disk and not only what is in memory.
  const auto again = w.Restarted();
  ASSERT_EQ(again->ListGoalPickup().size(), held.size());
  for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(again->ListGoalPickup()[i].Id, held[i].Id);
  EXPECT_EQ(again->MineRank().CurrentProgress, 55);
}

TEST_F(PopupGoalTest, ARewardCrossingARankFillsTheBarThenShowsTheNewRank) {
  // 40 + 30 = 70 points. Novice takes 50 of them, and the remaining 20 of Apprentice's 100 give
  // the text 20/100 and the slider value 0.2.
  w.SetRank(0, 40);
  Hold({1});
  PopupGoal& popup = Open();
  // The model changes rank at the moment of payment while the popup still shows the old title, so
  // code that needs the current rank must read the model and not the view.
  At(kFirstPaid + 0.1f);
  EXPECT_EQ(w.Rank().Rank.Title, "Apprentice");
  EXPECT_EQ(popup.Shown().Title->Text(), "Novice") << "the bar fills first";
  At(kFirstPaid + PopupGoal::kFillSeconds + 0.1f);
  for (const PopupGoal::Layout* l : {&popup.Potrait(), &popup.Landscape()}) {
    EXPECT_EQ(l->Title->Text(), "Apprentice");
    EXPECT_EQ(l->Progress->Text(), "20/100");
    EXPECT_FLOAT_EQ(l->Slider->Value(), 0.2f);
  }
}

TEST_F(PopupGoalTest, AtTheTopRankTheBarIsFullAndItsTextHidden) {
  // Rank id 2 is the last in the small table, so there is no next rank to measure progress
  // against. The bar must be full from the opening on and stay so after a payment.
  w.SetRank(2, 0);
  Hold({1});
  PopupGoal& popup = Open();
  EXPECT_FLOAT_EQ(popup.Shown().Slider->Value(), 1.0f);
  EXPECT_FALSE(popup.Shown().Progress->GetNode().ActiveSelf());
  At(kFirstPaid + PopupGoal::kFillSeconds + 0.2f);
  EXPECT_EQ(popup.Shown().Title->Text(), "Legend");
  EXPECT_FLOAT_EQ(popup.Shown().Slider->Value(), 1.0f) << "a reward at the top rank divides by nothing";
  EXPECT_FALSE(popup.Shown().Progress->GetNode().ActiveSelf());
}

TEST(PopupGoalKeyTest, TheZeroKeyAddsFourPointsOnlyInDeveloperBuilds) {
  struct Case {
    const char* name;
    bool developer;
    int expected;
  };
  for (const Case& c : {Case{"player build", false, 10}, Case{"developer build", true, 14}}) {
    PopupWorld world;
    // The flag is set before the popup is asked for, and each case has its own world, so neither
    // the flag nor the points carry over to the other case.
    world.manager->Context().DeveloperTools = c.developer;
    world.SetRank(0, 10);
    // The goals are held but not finished, so nothing is collected and only the key can move the
    // progress away from 10.
    world.progression->ReplaceNewGoalTools({1, 3, 4});
    world.requests->RequestShowPopupGoal();
    world.h.Advance(PopupWorld::kShown);
    world.h.GetEngine().GetInput().PushKey(engine::Key::Digit0);
    world.h.Frame();
    EXPECT_EQ(world.Rank().CurrentProgress, c.expected) << c.name;
  }
}

TEST_F(PopupGoalTest, TheGoalsButtonOpensIt) {
  // A click with no handler set must do nothing at all. The test then wires the button itself,
  // since PopupWorld leaves OnClickGoal empty.
  w.Screen().ClickGoal();
  EXPECT_EQ(w.manager->GetPopupOnTopStack(), nullptr) << "nothing wired yet";
  w.Screen().OnClickGoal = [this] { w.requests->RequestShowPopupGoal(); };
  w.Screen().ClickGoal();
  ASSERT_NE(w.manager->GetPopupOnTopStack(), nullptr);
  EXPECT_EQ(w.manager->GetPopupOnTopStack()->PopupType, PopupType::Popup_Goal);
}

TEST(PopupGoalRatingTest, ARankUpWhileCollectingNeverStacksASecondRating) {
  PopupWorld w({}, PopupWorld::GameItemsWithStandIns());
  // Makes a ready board check for finished goals. It is set before the winning deal is played, so
  // it is in place when the result's New Deal button brings the next board.
  w.Screen().OnBoardReady = [&] { w.progression->RequestCheckGoalCompleted(); };
  w.progression->ReplaceNewGoalTools({1, 3, 4});
  // 40 + 100 = 140, less Novice's 50, leaves 90 of Apprentice's 100. Even the smallest goal, worth
  // 20, passes that limit.
  w.SetRank(0, 40);  // the win's 100 points reach Apprentice with 90; any goal crosses again
  testing::PlayToResult(w);
  auto* result = dynamic_cast<PopupResult*>(w.manager->GetPopupOnTopStack());
  ASSERT_NE(result, nullptr);
  w.h.Advance(PopupWorld::kShown + PopupResult::kCountUpSeconds);
  w.h.Tap(&result->Potrait().NewDeal->GetNode());
  // The banner's rank-up asks for the rating; the next deal's finished
  // goals open the goal popup over it, whose rewards cross a rank again.
  w.h.Advance(PopupWorld::kDeal + 1.0f);
  ASSERT_EQ(w.manager->TotalPopupOnStack(), 2);
  EXPECT_EQ(w.manager->GetPopupOnTopStack()->PopupType, PopupType::Popup_Goal);
  // SuitColumns meets all three held goals, so the wait covers the pause, three payment intervals
  // and a spare second for the second rating request to arrive.
  w.h.Advance(PopupGoal::kPauseSeconds + 3 * PopupGoal::kBetweenGoals + 1.0f);
  EXPECT_EQ(w.Rank().Rank.Title, "Legend");
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 2) << "the rating asked again is not pushed again";
  // Closes from the top down. If the second request had been stacked, a rating entry would remain
  // after the two closes and the last count would not be 0.
  w.requests->RequestHidePopupGoal();
  w.h.Advance(PopupWorld::kClosed);
  ASSERT_EQ(w.manager->TotalPopupOnStack(), 1);
  EXPECT_EQ(w.manager->GetPopupOnTopStack()->PopupType, PopupType::Popup_Rating);
  w.requests->RequestHidePopupRating();
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0) << "nothing invisible is left on the stack";
}

}  // namespace
}  // namespace freecell::popups
