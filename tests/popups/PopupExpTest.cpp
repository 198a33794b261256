// The experience banner: the slide in, the coins, the bar across a rank-up
// and at the top rank, the rating request, the held rotation, the slide out.
#include <string>

#include "PopupWorld.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/TextView.h"
#include "popups/exp/PopupExp.h"
#include "popups/rating/PopupRating.h"
#include "ui/ProgressBar.h"

namespace freecell::popups {
namespace {

using testing::PopupWorld;

// The whole run: in, the first coin, the bar (at most 0.3 s), the rest, out.
constexpr float kBannerArrives = PopupExp::kBannerInSeconds + 0.05f;
// Times here run from ShowExpPopup. Each constant builds on the one before and adds a small
// margin, so a check made at that time finds the step already over.
constexpr float kBarDone = kBannerArrives + PopupExp::kFirstCoinSeconds + PopupExp::kBarSeconds + 0.1f;
constexpr float kGone = kBarDone + PopupExp::kRestSeconds + PopupExp::kBannerOutSeconds + 0.1f;

class PopupExpTest : public ::testing::Test {
 protected:
  PopupExp& Exp() { return w.manager->PopupExp(); }
  const PopupExp::Layout& Shown() { return Exp().Potrait(); }
  // The rank is set before the banner opens, because the banner starts from the standing it is
  // handed and adds `points` to it.
  void Run(int rank, int progress, int points) {
    w.SetRank(rank, progress);
    Exp().ShowExpPopup(w.Rank(), points, {0, 0});
  }
  bool RotationHeld() { return w.game->Orientations().IsBlockOrientation(); }

  PopupWorld w;
};

TEST_F(PopupExpTest, TheBannerSlidesInCoinsFlyAndItLeavesAgain) {
  Run(0, 10, 20);
  EXPECT_TRUE(Exp().IsShowing());
  // Read before any time has passed, so this is the slide's starting point.
  EXPECT_FLOAT_EQ(Shown().Banner->Position().y, PopupExp::kBannerHidden);
  // The default world is portrait. The layouts are told apart by the opacity of their groups, so
  // this checks opacity and not the active flag.
  EXPECT_FLOAT_EQ(Exp().Potrait().Group->Opacity(), 1.0f);
  EXPECT_FLOAT_EQ(Exp().Landscape().Group->Opacity(), 0.0f);
  w.h.Advance(kBannerArrives);
  EXPECT_NEAR(Shown().Banner->Position().y, PopupExp::kBannerShown, 0.5f);
  w.h.Frame();
  int flying = 0;
  // ActiveSelf is a bool, so the sum counts the active coins.
  for (engine::Node* coin : Shown().Coins) flying += coin->ActiveSelf();
  EXPECT_EQ(flying, PopupExp::kCoins);
  w.h.Advance(PopupExp::kFirstCoinSeconds + 0.05f);
  for (engine::Node* coin : Shown().Coins) EXPECT_FALSE(coin->ActiveSelf()) << "each hides on arrival";
  // The earlier waits are subtracted, so the clock ends just past kGone.
  w.h.Advance(kGone - kBannerArrives - PopupExp::kFirstCoinSeconds);
  EXPECT_FALSE(Exp().IsShowing());
}

TEST_F(PopupExpTest, WithoutARankUpTheBarGrowsToTheNewPoints) {
  Run(0, 10, 20);
  EXPECT_EQ(Shown().Value->Text(), "10/50");
  // 10 of Novice's 50 points is 0.2; with the 20 new ones it is 30 of 50, or 0.6.
  EXPECT_FLOAT_EQ(Shown().Slider->Value(), 0.2f);
  w.h.Advance(kBarDone);
  EXPECT_FALSE(Exp().NewRank().has_value());
  EXPECT_EQ(Shown().Title->Text(), "Novice");
  EXPECT_EQ(Shown().Value->Text(), "30/50");
  EXPECT_FLOAT_EQ(Shown().Slider->Value(), 0.6f);
}

TEST_F(PopupExpTest, ARankUpShowsTheLeftoverOverTheNewRanksRequirement) {
  // 10 + 100 makes 110. Novice takes 50 of them, which leaves 60 towards Apprentice's 100, a bar
  // at 0.6.
  Run(0, 10, 100);
  w.h.Advance(kBarDone);
  ASSERT_TRUE(Exp().NewRank().has_value());
  EXPECT_EQ(Shown().Title->Text(), "Apprentice");
  EXPECT_EQ(Shown().Value->Text(), "60/100") << "not 60/50";
  EXPECT_FLOAT_EQ(Shown().Slider->Value(), 0.6f);
  EXPECT_FLOAT_EQ(Exp().Landscape().Slider->Value(), 0.6f) << "both layouts";
}

TEST_F(PopupExpTest, ARankUpAsksForARatingBeforeTheBannerLeaves) {
  Run(0, 10, 100);
  // kBarDone less the bar's time and its margin is the moment the first coin lands, when the bar
  // has yet to fill.
  w.h.Advance(kBarDone - PopupExp::kBarSeconds - 0.1f);
  EXPECT_EQ(w.Top<PopupRating>(), nullptr) << "not before the bar has filled";
  w.h.Advance(PopupExp::kBarSeconds + 0.1f);
  EXPECT_TRUE(Exp().IsShowing());
  EXPECT_NE(w.Top<PopupRating>(), nullptr) << "the rating request opens";
  EXPECT_FALSE(w.model->IsRankUp) << "asked once: the goal popup will not ask again";
}

TEST_F(PopupExpTest, AtTheTopRankTheBarIsFullAndTheValueHidden) {
  // Rank 2 is the last one and has no next requirement to show progress against.
  Run(2, 0, 100);
  EXPECT_FALSE(Shown().Value->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(Shown().Slider->Value(), 1.0f);
  w.h.Advance(kBarDone);
  EXPECT_FALSE(Exp().NewRank().has_value());
  EXPECT_EQ(w.Rank().CurrentProgress, 0) << "the top rank takes no points";
  EXPECT_FALSE(Shown().Value->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(Shown().Slider->Value(), 1.0f);
}

TEST_F(PopupExpTest, RotationIsHeldUntilTheClosingStep) {
  Run(0, 10, 20);
  EXPECT_TRUE(RotationHeld());
  // Stops as the first coin lands; the second wait then runs to kBarDone, before the rest and the
  // slide out.
  w.h.Advance(kBarDone - PopupExp::kBarSeconds - 0.1f);
  EXPECT_TRUE(RotationHeld()) << "coins in the air";
  w.h.Advance(PopupExp::kBarSeconds + 0.1f);
  EXPECT_FALSE(RotationHeld());
  EXPECT_TRUE(Exp().IsShowing()) << "released before the banner leaves";
}

TEST_F(PopupExpTest, TheNewRankIsPublished) {
  int published = 0;
  // Subscribed before Run, so a publication made as early as the opening would be counted too.
  ScopedSubscription rank(w.C().OnUpdateNewRankData, [&](const MineRankData&) { ++published; });
  Run(0, 10, 100);
  w.h.Advance(kBarDone);
  EXPECT_EQ(published, 1);
}

}  // namespace
}  // namespace freecell::popups
