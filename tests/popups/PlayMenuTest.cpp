// The play menu and the deal-number popup, from the board's Play button:
// each choice and what follows it, the numbers the field takes, the board
// paused until the deal-number popup closes, and the rank shown.
#include <functional>
#include <string>

#include "PopupWorld.h"
#include "engine/scene/TextView.h"
#include "popups/howto/PopupHowToPlay.h"
#include "popups/play/PopupPlay.h"
#include "popups/rating/PopupRating.h"
#include "popups/select/PopupSelectLevel.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/ProgressBar.h"

namespace freecell::popups {
namespace {

using testing::PlayToResult;
using testing::PopupWorld;

// Drives the menu through the portrait layout, from the board's own Play button. OpenMenu and
// OpenDealNumber return only after the fade-in, so their popups answer at once, and both need a
// board with no popup on it.
class PlayMenuTest : public ::testing::Test {
 protected:
  // The popup templates can be replaced, which lets a derived fixture run the same helpers with a
  // menu that has no fade-out.
  explicit PlayMenuTest(std::vector<PopupTemplate> items = GamePopupItems()) : w({}, std::move(items)) {}

  // The board's Play button, then the menu's fade-in.
  PopupPlay& OpenMenu() {
    w.h.Tap(&w.Screen().RectGameplay().Bottom.BtnPlay()->GetNode());
    PopupPlay* menu = w.Top<PopupPlay>();
    EXPECT_NE(menu, nullptr) << "the Play button opens the play menu";
    w.h.Advance(PopupWorld::kShown);
    return *menu;
  }
  // The menu's GAME NUMBER, then the deal-number popup's fade-in.
  PopupSelectLevel& OpenDealNumber() {
    w.h.Tap(&OpenMenu().Potrait().SelectLevel->GetNode());
    // The deal-number popup comes only after the menu has closed, so both fades have to pass.
    w.h.Advance(PopupWorld::kClosed + PopupWorld::kShown);
    PopupSelectLevel* select = w.Top<PopupSelectLevel>();
    EXPECT_NE(select, nullptr);
    return *select;
  }
  // Taps the field and types, as a player does.
  void Type(PopupSelectLevel& select, const std::string& typed) {
    w.h.Tap(&select.Potrait().Input->GetNode());
    w.h.TypeText(typed);
  }
  void WinTheDeal() {
    PlayToResult(w);
    ASSERT_TRUE(w.C().IsWinGame());
    // The result takes the back key only once it is fully shown.
    w.h.Advance(PopupWorld::kShown);
    w.h.PressKey(engine::Key::Back);  // the result closes; the won board stays
    w.h.Advance(4.0f);                // and the experience banner runs out
    if (PopupRating* rating = w.Top<PopupRating>()) {
      rating->ClickLater();  // the win's rank-up asked for a rating
      w.h.Advance(PopupWorld::kClosed);
    }
    ASSERT_EQ(w.manager->TotalPopupOnStack(), 0);
  }

  PopupWorld w;
};

TEST_F(PlayMenuTest, NewDealAndReplayDealAfterTheMenuHasClosed) {
  const struct {
    const char* name;
    std::function<ui::Button*(const PopupPlay&)> button;
    const char* event;
  } cases[] = {{"new deal", [](const PopupPlay& p) { return p.Potrait().NewDeal; }, "new_deal"},
               {"replay", [](const PopupPlay& p) { return p.Potrait().Replay; }, "replay"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PopupPlay& menu = OpenMenu();
    EXPECT_TRUE(w.Screen().IsGamePaused());
    // Cleared after the menu is open, so that the counts below cover this choice alone.
    w.log.Clear();
    w.h.Tap(&c.button(menu)->GetNode());
    EXPECT_EQ(w.log.Count("analytics", c.event), 0) << "not before the menu has closed";
    // The board resumes with the tap, although the deal itself waits until the menu has faded out.
    EXPECT_FALSE(w.Screen().IsGamePaused());
    w.h.Advance(PopupWorld::kClosed);
    EXPECT_EQ(w.log.Count("analytics", c.event), 1);
    EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
    // Lets the cards be dealt, so the next case can tap the Play button again.
    w.h.Advance(PopupWorld::kDeal);
  }
}

TEST_F(PlayMenuTest, CloseTheBackgroundAndTheBackKeyOnlyClose) {
  const struct {
    const char* name;
    std::function<void(PopupWorld&, PopupPlay&)> close;
  } cases[] = {
      {"close", [](PopupWorld& w, PopupPlay& p) { w.h.Tap(&p.Potrait().Close->GetNode()); }},
      {"background", [](PopupWorld& w, PopupPlay&) { w.h.Tap({0, 900}); }},
      {"back key", [](PopupWorld& w, PopupPlay&) { w.h.PressKey(engine::Key::Back); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PopupPlay& menu = OpenMenu();
    w.log.Clear();
    c.close(w, menu);
    // Waits longer than the menu needs to close, so that a popup wrongly opened by the same key
    // would have time to appear on the stack.
    w.h.Advance(PopupWorld::kClosed + PopupWorld::kShown);
    EXPECT_EQ(w.manager->TotalPopupOnStack(), 0) << "and the back key opened no exit popup";
    EXPECT_FALSE(w.Screen().IsGamePaused());
    // Without an event name the count takes in every analytics entry.
    EXPECT_EQ(w.log.Count("analytics"), 0) << "no deal, no rules";
  }
}

TEST_F(PlayMenuTest, ButtonsDoNothingUntilTheMenuHasFadedIn) {
  // Requested directly and with no time advanced, because OpenMenu would already wait out the
  // fade-in.
  w.requests->RequestShowPopupPlay();
  PopupPlay& menu = *w.Top<PopupPlay>();
  EXPECT_FALSE(menu.AnyButtonInteractable());
  EXPECT_FALSE(menu.ClickNewDeal());
  w.h.Advance(PopupWorld::kShown);
  EXPECT_TRUE(menu.AnyButtonInteractable());
}

TEST_F(PlayMenuTest, HowToPlayFollowsTheMenuOnItsFirstPageAndThenResumesTheBoard) {
  w.h.Tap(&OpenMenu().Potrait().HowToPlay->GetNode());
  // Unlike a new deal or a replay, this choice does not resume the board when the menu goes; the
  // rules popup does so when it closes.
  EXPECT_TRUE(w.Screen().IsGamePaused()) << "another popup follows";
  w.h.Advance(PopupWorld::kClosed + PopupWorld::kShown);
  PopupHowToPlay* rules = w.Top<PopupHowToPlay>();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->CurrentPage(), 0);
  EXPECT_EQ(w.log.Count("analytics", "how_to_play"), 1);
  EXPECT_TRUE(w.Screen().IsGamePaused());
  w.h.Tap(&rules->Potrait().Close->GetNode());
  EXPECT_FALSE(w.Screen().IsGamePaused());
}

TEST_F(PlayMenuTest, TheDealNumberPopupKeepsTheBoardPausedUntilItCloses) {
  PopupSelectLevel& select = OpenDealNumber();
  EXPECT_TRUE(w.Screen().IsGamePaused());
  // Read after the popup has opened, so any change over the next two seconds would be the clock
  // running under it.
  const float clock = w.Screen().TimePlaying();
  w.h.Advance(2.0f);
  EXPECT_FLOAT_EQ(w.Screen().TimePlaying(), clock) << "the game clock stands still";
  w.h.Tap(&select.Potrait().Cancel->GetNode());
  EXPECT_FALSE(w.Screen().IsGamePaused());
}

TEST_F(PlayMenuTest, TheFieldHoldsANumberOfADealThatExists) {
  // The value is kept within 1 and 10000. The run of twenty digits is larger than a 64-bit integer
  // can hold and must still end at 10000, not wrap round to some other deal. Letters are dropped
  // and the digits around them join up, so 4a2 gives 42.
  const struct {
    const char* name;
    const char* typed;
    const char* shown;
    int value;
  } cases[] = {
      {"zero", "0", "1", 1},
      {"past the highest", "20000", "10000", 10000},
      {"a long run of digits", "99999999999999999999", "10000", 10000},
      {"a deal in range", "4242", "4242", 4242},
      {"letters are not taken", "4a2", "42", 42},
  };
  PopupSelectLevel& select = OpenDealNumber();
  // The expected values in the table rest on this limit, so the test stops here if it changes.
  ASSERT_EQ(select.HighestLevel(), 10000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Type(select, c.typed);  // the focused field's text is selected: typing replaces it
    EXPECT_EQ(select.Potrait().Input->Text(), c.shown);
    EXPECT_EQ(select.Landscape().Input->Text(), c.shown) << "both layouts show it";
    EXPECT_EQ(select.LevelValue(), c.value);
    // Without this the field would keep its focus, and the next case would not start with the
    // whole text selected.
    w.h.PressKey(engine::Key::Enter);  // ends the edit
  }
}

TEST_F(PlayMenuTest, AClearedFieldShowsOneAtOnceAndTypingGoesOverIt) {
  PopupSelectLevel& select = OpenDealNumber();
  Type(select, "42");
  // Two presses remove both digits of 42, and the empty field turns into 1.
  w.h.PressKey(engine::Key::Backspace);
  w.h.PressKey(engine::Key::Backspace);
  EXPECT_EQ(select.Potrait().Input->Text(), "1");
  EXPECT_EQ(select.Landscape().Input->Text(), "1");
  // Were the 1 an ordinary typed digit, this would give 17.
  w.h.TypeText("7");
  EXPECT_EQ(select.Potrait().Input->Text(), "7") << "the 1 a cleared field shows is typed over";
}

TEST_F(PlayMenuTest, StartDealsTheTypedNumberAndClosesAndTheFieldKeepsIt) {
  PopupSelectLevel& select = OpenDealNumber();
  Type(select, "4242");
  w.log.Clear();
  w.h.Tap(&select.Potrait().Start->GetNode());
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
  EXPECT_FALSE(w.Screen().IsGamePaused());
  w.h.Advance(PopupWorld::kClosed + PopupWorld::kDeal);
  EXPECT_FALSE(w.C().IsWinGame());
  // The menu's next visit finds the number typed last.
  PopupSelectLevel& again = OpenDealNumber();
  // The number outlasts both the popup's closing and the new deal.
  EXPECT_EQ(again.Potrait().Input->Text(), "4242");
}

TEST_F(PlayMenuTest, ANumberedDealAfterAWinKeepsTheWinStreak) {
  WinTheDeal();
  const int streak = w.model->Profile().WinStreak;
  // With a streak of 0 a wrongly counted loss could go unnoticed, so at least one win is required.
  ASSERT_GE(streak, 1);
  PopupSelectLevel& select = OpenDealNumber();
  Type(select, "42");
  w.h.Tap(&select.Potrait().Start->GetNode());
  w.h.Advance(PopupWorld::kClosed + PopupWorld::kDeal);
  EXPECT_EQ(w.model->Profile().WinStreak, streak) << "leaving a won deal is not a loss";
}

TEST_F(PlayMenuTest, NewDealAndReplayPassTheWinReadWhenTheMenuOpened) {
  WinTheDeal();
  const int streak = w.model->Profile().WinStreak;
  PopupPlay& menu = OpenMenu();
  // The menu reads the win when it opens and hands it on with the choice. Leaving the won deal
  // therefore does not count as a loss, and the streak checked below stays as it was.
  EXPECT_TRUE(menu.IsWinGame());
  w.h.Tap(&menu.Potrait().Replay->GetNode());
  w.h.Advance(PopupWorld::kClosed + PopupWorld::kDeal);
  EXPECT_EQ(w.model->Profile().WinStreak, streak);
  EXPECT_FALSE(OpenMenu().IsWinGame()) << "the replayed deal is not won yet";
}

TEST_F(PlayMenuTest, TheRankShowsItsProgressAndTheTopRankAFullBarWithoutText) {
  const struct {
    const char* name;
    int rank, progress;
    const char* text;
    // The fill is progress over the rank's requirement, 10 / 50 = 0.2. The top rank has nothing
    // further to reach, so its bar is full and its text empty even with a progress of 0.
    float fill;
  } cases[] = {{"Novice, 10 of 50", 0, 10, "10/50", 0.2f}, {"Legend, the top", 2, 0, "", 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.SetRank(c.rank, c.progress);
    PopupPlay& menu = OpenMenu();
    for (const PopupPlay::Layout* l : {&menu.Potrait(), &menu.Landscape()}) {
      EXPECT_EQ(l->Title->Text(), w.Rank().Rank.Title);
      EXPECT_EQ(l->Progress->Text(), c.text);
      EXPECT_FLOAT_EQ(l->Fill->Value(), c.fill);
    }
    menu.ClickClose();
    // The menu has to be gone before the next case, as its Play button lies on the board.
    w.h.Advance(PopupWorld::kClosed);
  }
}

TEST_F(PlayMenuTest, TheRankFollowsTheControllerWhileTheMenuIsOpen) {
  w.SetRank(0, 10);
  PopupPlay& menu = OpenMenu();
  w.SetRank(0, 40);
  // Setting the rank does not by itself tell the open menu; this request does. The hidden
  // landscape layout is checked, so the update must reach both layouts.
  w.progression->RequestReloadNewRank();
  EXPECT_EQ(menu.Landscape().Progress->Text(), "40/50");
}

// A menu that hides at once still runs its follow-up: it is in place
// before the close is asked for.
class PlayMenuLeavingAtOnceTest : public PlayMenuTest {
 protected:
  // Uses the usual popups except for a play menu that hides without a fade-out, so closing it
  // finishes within the tap itself.
  PlayMenuLeavingAtOnceTest() : PlayMenuTest(PopupWorld::LeavingAtOnce(PopupType::Popup_Play)) {}
};

TEST_F(PlayMenuLeavingAtOnceTest, TheFollowUpRunsEvenWithoutAFadeOut) {
  PopupPlay& menu = OpenMenu();
  w.log.Clear();
  w.h.Tap(&menu.Potrait().NewDeal->GetNode());
  // No time has passed since the tap: if the follow-up were set only after the close, it would be
  // missed and the count would be 0.
  EXPECT_EQ(w.log.Count("analytics", "new_deal"), 1);
  w.h.Advance(PopupWorld::kDeal);
  w.h.Tap(&OpenMenu().Potrait().SelectLevel->GetNode());
  // The same holds for a choice that opens another popup, which is already on the stack without
  // any wait.
  EXPECT_NE(w.Top<PopupSelectLevel>(), nullptr);
}

}  // namespace
}  // namespace freecell::popups
