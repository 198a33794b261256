// The result popup: its numbers, the count-up, its guarded buttons, the
// three ways of closing and their rank points, and its two layouts.
#include <functional>
#include <string>

#include "PopupWorld.h"
#include "engine/scene/TextView.h"
#include "popups/exp/PopupExp.h"
#include "popups/rating/PopupRating.h"
#include "popups/result/PopupResult.h"
#include "ui/Button.h"

namespace freecell::popups {
namespace {

using testing::PopupWorld;

// Uses the game's real popups on a portrait screen, so closing a result has its full effect on the
// rank, the banner and the rating.
class PopupResultTest : public ::testing::Test {
 protected:
  PopupResult& Show(int finalScore, ResultData result) {
    w.requests->RequestShowPopupResult(finalScore, result);
    // The cast is unchecked and relies on the result having just gone on top. If the request were
    // refused, for instance while an earlier result still fades out, this would be the wrong popup
    // or none.
    return *static_cast<PopupResult*>(w.manager->GetPopupOnTopStack());
  }
  static std::string Text(engine::TextView* t) { return t->Text(); }

  PopupWorld w;
};

TEST_F(PopupResultTest, TheNumbersCountUpToTheResult) {
  const struct {
    const char* name;
    int score;
    ResultData result;
    const char *time, *bonus, *moves, *shownScore;
  } cases[] = {
      {"a win in 125.7 s", 9999, {0, 125.7, 87}, "125", "8,000", "87", "9,999"},
      {"under a second counts as one", 1000000, {0, 0.4, 52}, "0", "1,000,000", "52", "1,000,000"},
      {"an hour", 277, {0, 3600.2, 400}, "3,600", "277", "400", "277"},
  };
  // The bonus is 1,000,000 divided by the whole seconds, rounded down: 125.7 s gives 1,000,000 /
  // 125 = 8,000, and 3600.2 s gives 277. For 0.4 s the divisor is raised to 1, though the time
  // still reads 0. The final score is shown as passed in.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PopupResult& popup = Show(c.score, c.result);
    for (const PopupResult::Layout* l : {&popup.Potrait(), &popup.Landscape()}) {
      EXPECT_EQ(Text(l->Time), "00:00") << "reset while it fades in";
      EXPECT_EQ(Text(l->Bonus), "0");
    }
    w.h.Advance(PopupWorld::kShown + PopupResult::kCountUpSeconds + 0.05f);
    for (const PopupResult::Layout* l : {&popup.Potrait(), &popup.Landscape()}) {
      EXPECT_EQ(Text(l->Time), c.time);
      EXPECT_EQ(Text(l->Bonus), c.bonus);
      EXPECT_EQ(Text(l->Moves), c.moves);
      EXPECT_EQ(Text(l->FinalScore), c.shownScore);
    }
    // The next case shows the same type again, which is refused until this close has faded out.
    // The reset checks above then also catch numbers left from the case before.
    popup.ClickClose();
    w.h.Advance(PopupWorld::kClosed);
  }
}

TEST_F(PopupResultTest, ACountUpPassesThroughTheNumbersOnItsWay) {
  PopupResult& popup = Show(10000, {0, 100.0, 100});
  w.h.Advance(PopupWorld::kShown);
  // A short step into the count-up, so the text must be neither the start nor the end value. It
  // depends on the count-up lasting clearly longer than this.
  w.h.Advance(0.08f);
  const std::string mid = Text(popup.Potrait().FinalScore);
  EXPECT_NE(mid, "0");
  EXPECT_NE(mid, "10,000");
}

TEST_F(PopupResultTest, ButtonsDoNothingBeforeTheFadeInEnds) {
  PopupResult& popup = Show(100, {0, 60.0, 60});
  EXPECT_FALSE(popup.AnyButtonInteractable());
  // Both clicks report a refusal, so no rank points are added and no new deal starts this early.
  EXPECT_FALSE(popup.ClickClose());
  EXPECT_FALSE(popup.ClickNewDeal());
  w.h.Advance(PopupWorld::kShown);
  EXPECT_TRUE(popup.AnyButtonInteractable());
}

// The back key too does nothing before the fade-in ends; the press is
// answered (as a close) once the popup is ready.
TEST_F(PopupResultTest, ABackPressDuringTheFadeInClosesItOnceShown) {
  PopupResult& popup = Show(100, {0, 60.0, 60});
  w.h.PressKey(engine::Key::Back);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 1);
  EXPECT_FALSE(popup.IsPopupInited);
  w.h.Advance(PopupWorld::kShown);
  // The held press is answered within this same wait, and the stack empties when the close starts,
  // so no fade-out has to be waited for.
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
}

TEST_F(PopupResultTest, EachWayOfClosingAddsTheWinsRankPointsOnce) {
  const struct {
    const char* name;
    std::function<void(PopupWorld&, PopupResult&)> close;
    bool dealsAgain;
  } cases[] = {
      {"close button", [](PopupWorld& w, PopupResult& p) { w.h.Tap(&p.Potrait().Close->GetNode()); }, false},
      {"new deal button", [](PopupWorld& w, PopupResult& p) { w.h.Tap(&p.Potrait().NewDeal->GetNode()); }, true},
      {"back key", [](PopupWorld& w, PopupResult&) { w.h.PressKey(engine::Key::Back); }, false},
      {"dimmed background", [](PopupWorld& w, PopupResult&) { w.h.Tap({0, 880}); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one world, so the rank and the log are put back each time. Otherwise the
    // points and the new_deal counts would add up over the cases.
    w.SetRank(0, 10);  // Novice, 10 of 50
    w.log.Clear();
    PopupResult& popup = Show(100, {0, 60.0, 60});
    w.h.Advance(PopupWorld::kShown);
    c.close(w, popup);
    // The repeat must change nothing: paying the win's 100 points twice would leave a different
    // rank and progress, and a second deal would raise the count above 1.
    c.close(w, popup);  // a second press finds it closing
    w.h.Advance(PopupWorld::kClosed);
    EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
    EXPECT_TRUE(w.manager->PopupExp().IsShowing());
    EXPECT_EQ(w.Rank().Rank.Id, 1) << "Novice -> Apprentice";
    EXPECT_EQ(w.Rank().CurrentProgress, 60) << "110 points, 50 of them spent on Novice";
    EXPECT_EQ(w.log.Count("analytics", "new_deal"), c.dealsAgain ? 1 : 0);
    // Time for the rank banner to finish and for the rating it asks for to open.
    w.h.Advance(4.0f);
    // The rank-up asked for a rating: declined, so the next case starts clear.
    PopupRating* rating = w.Top<PopupRating>();
    ASSERT_NE(rating, nullptr);
    rating->ClickLater();
    w.h.Advance(PopupWorld::kClosed);
  }
}

TEST(PopupResultLayoutTest, TheLayoutFollowsTheOrientation) {
  // Wider than high, so the popup opens in its landscape layout.
  PopupWorld w{{960, 540}};
  w.requests->RequestShowPopupResult(100, {0, 60.0, 60});
  auto& popup = *static_cast<PopupResult*>(w.manager->GetPopupOnTopStack());
  EXPECT_TRUE(popup.Landscape().Root->ActiveSelf());
  EXPECT_FALSE(popup.Potrait().Root->ActiveSelf());
  // The stored orientation is changed first and announced second. The open popup swaps its two
  // roots on the announcement, without being closed.
  w.game->Orientations().SetCurrentOrientation(board::OrientationDetectManager::kScreenPortrait);
  w.C().NotifyOnOrientationChange(Orientation::POTRAIT);
  EXPECT_TRUE(popup.Potrait().Root->ActiveSelf());
  EXPECT_FALSE(popup.Landscape().Root->ActiveSelf());
}

}  // namespace
}  // namespace freecell::popups
