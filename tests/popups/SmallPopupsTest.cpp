// How to play, the rating request and leaving the game: their pages,
// preferences and buttons, and the back key on the board and over a stack
// of popups.
#include <string>

#include "PopupWorld.h"
#include "engine/scene/TextView.h"
#include "persistence/PreferenceKeys.h"
#include "popups/exit/PopupExitGame.h"
#include "popups/howto/PopupHowToPlay.h"
#include "popups/rating/PopupRating.h"
#include "popups/setting/PopupSetting.h"
#include "ui/Button.h"
#include "ui/PageDots.h"

namespace freecell::popups {
namespace {

using testing::PopupWorld;

// Opens the small popups in a test world and checks what a tap, a key press or a click leaves
// behind. A test raises a popup by request or with the back key, lets the fade-in time pass, acts,
// lets the closing time pass, and then reads the popup stack, the stored preferences, the logged
// events and the quit count. The world is new for each test, but cases looped inside one test
// share it and build on each other. Counter searches the notices from newest to oldest and gives
// the first parameter of the latest matching event, or a readable text when there is none.
std::string Counter(const RequestLog& log, const std::string& event) {
  for (auto it = log.Notices().rbegin(); it != log.Notices().rend(); ++it) {
    if (it->Kind == "analytics" && it->Text == event) return it->Params.empty() ? "" : it->Params.front().second;
  }
  return "(no " + event + ")";
}

class SmallPopupsTest : public ::testing::Test {
 protected:
  // Takes the popup on top of the stack and lets kShown pass, so that buttons which wait for the
  // fade-in respond. ASSERT needs a function returning void, so the null check here is an EXPECT;
  // call this only when that popup must be on top.
  template <class Popup>
  Popup& Shown() {
    Popup* popup = w.Top<Popup>();
    EXPECT_NE(popup, nullptr);
    w.h.Advance(PopupWorld::kShown);
    return *popup;
  }
  int Preference(std::string_view key) { return w.model->Preferences().GetInt(key, 0); }

  PopupWorld w;
};

// ---- how to play ---------------------------------------------------------------------

TEST_F(SmallPopupsTest, HowToPlayPagesGoForwardAndBackWithinTheFivePages) {
  w.requests->RequestShowPopupHowToPlay();
  auto& rules = Shown<PopupHowToPlay>();
  ASSERT_EQ(rules.PageCount(), PopupHowToPlay::kPages);
  const auto& texts = w.model->Config().SettingConfig.ArrTextTutorial;
  // Each step starts on the page the step before left, so the order matters: four clicks go from 0
  // to 4, the fifth stays at 4, and previous leads back to 3.
  const struct {
    const char* name;
    bool next;
    int page;
  } steps[] = {{"next", true, 1}, {"next", true, 2}, {"next", true, 3}, {"next", true, 4},
               {"next at the end", true, 4}, {"previous", false, 3}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const bool moved = step.next ? rules.ClickNext() : rules.ClickPrevious();
    // The click past the end returns true as well, so true means that the click was taken, not
    // that the page changed.
    EXPECT_TRUE(moved);
    EXPECT_EQ(rules.CurrentPage(), step.page);
    // One current page is shown by two layouts, so both must follow after each click.
    for (const PopupHowToPlay::Layout* l : {&rules.Potrait(), &rules.Landscape()}) {
      EXPECT_EQ(l->Text->Text(), texts[static_cast<std::size_t>(step.page)]);
      EXPECT_TRUE(l->Dots->IsLit(step.page));
      // On page 4 the test 4 < 4 fails and the next arrow is hidden; on page 0 the previous arrow
      // is.
      EXPECT_EQ(l->Next->GetNode().ActiveSelf(), step.page < PopupHowToPlay::kPages - 1);
      EXPECT_EQ(l->Previous->GetNode().ActiveSelf(), step.page > 0);
    }
  }
}

TEST_F(SmallPopupsTest, HowToPlayAlwaysOpensOnTheFirstPage) {
  w.requests->RequestShowPopupHowToPlay();
  auto& rules = Shown<PopupHowToPlay>();
  EXPECT_FALSE(rules.Potrait().Previous->GetNode().ActiveSelf());
  rules.ClickNext();
  rules.ClickNext();
  w.h.Tap(&rules.Potrait().Close->GetNode());
  w.h.Advance(PopupWorld::kClosed);
  w.requests->RequestShowPopupHowToPlay();
  // The reference from the first opening is read again here, which relies on the same popup object
  // being shown twice. It was closed on page 2, so page 0 proves that opening resets it.
  EXPECT_EQ(rules.CurrentPage(), 0);
  EXPECT_TRUE(rules.Landscape().Dots->IsLit(0));
  EXPECT_EQ(rules.Potrait().Text->Text(), w.model->Config().SettingConfig.ArrTextTutorial.front());
}

TEST(HowToPlayFirstDealTest, ANewPlayersFirstDealShowsTheRulesAndCountsThemOnce) {
  PopupWorld w;
  w.services.SetInt(GameController::kTutorialKey, 0);  // a player who has never seen the rules
  // Cleared after the setup, so that the count below covers InitGamePlay alone.
  w.log.Clear();
  w.C().InitGamePlay();
  PopupHowToPlay* rules = w.Top<PopupHowToPlay>();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(w.log.Count("analytics", "how_to_play"), 1);
  EXPECT_TRUE(w.Screen().IsGamePaused()) << "no idle hint, no clock under the rules";
  w.h.Advance(PopupWorld::kShown);
  EXPECT_TRUE(rules->ClickClose());
  // The pause ends with the click itself; no closing time has passed yet.
  EXPECT_FALSE(w.Screen().IsGamePaused());
}

// ---- rating ----------------------------------------------------------------------------

TEST_F(SmallPopupsTest, TheRatingCountsItsShowsAndEachAnswerSaysWhichShowItWas) {
  const struct {
    const char* name;
    // A plain function pointer will do because the lambdas capture nothing.
    void (*answer)(PopupWorld&, PopupRating&);
    const char* event;  // null: none
    bool rated;
  } cases[] = {
      {"later", [](PopupWorld& w, PopupRating& r) { w.h.Tap(&r.Potrait().No->GetNode()); }, "no_rate", false},
      {"back key", [](PopupWorld& w, PopupRating&) { w.h.PressKey(engine::Key::Back); }, "no_rate", false},
      {"background", [](PopupWorld& w, PopupRating&) { w.h.Tap({0, 900}); }, nullptr, false},
      {"rate now", [](PopupWorld& w, PopupRating& r) { w.h.Tap(&r.Potrait().Yes->GetNode()); }, "rate_now", true},
  };
  // Runs on across the cases, since the stored number of shows does too: it reads 1, 2, 3 and then
  // 4, which "rate now" logs. That case has to stay last, as the others expect KEY_RATING to be 0
  // still.
  int shows = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.log.Clear();
    w.requests->RequestShowPopupRating();
    auto& rating = Shown<PopupRating>();
    ++shows;
    EXPECT_EQ(rating.TimeOpen(), shows);
    c.answer(w, rating);
    w.h.Advance(PopupWorld::kClosed);
    EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
    EXPECT_EQ(Preference(PreferenceKeys::TIME_OPEN_RATING), shows);
    // Counts analytics notices whatever their name, so a stray second event fails too. Closing by
    // the background logs nothing, yet its show still counts.
    EXPECT_EQ(w.log.Count("analytics"), c.event ? 1 : 0);
    if (c.event) {
      EXPECT_EQ(Counter(w.log, c.event), std::to_string(shows));
    }
    EXPECT_EQ(Preference(PreferenceKeys::KEY_RATING), c.rated ? 1 : 0);
    EXPECT_EQ(w.review.Calls, c.rated ? 1 : 0);
  }
}

TEST_F(SmallPopupsTest, LaterWorksAtOnceButOnlyOnTheRatingOnTop) {
  w.requests->RequestShowPopupRating();
  // Read straight from the stack, as Shown would let the fade-in pass and the refusal below could
  // not be seen.
  auto& rating = *w.Top<PopupRating>();
  EXPECT_FALSE(rating.ClickSubmit()) << "rating waits for the fade-in";
  EXPECT_TRUE(rating.ClickLater()) << "declining does not";
  w.h.Advance(PopupWorld::kClosed);
  w.requests->RequestShowPopupRating();
  w.h.Advance(PopupWorld::kShown);
  w.requests->RequestShowPopupExit();
  // The fade-in is long over here, so the refusal comes from the popup's place in the stack.
  EXPECT_FALSE(rating.ClickLater()) << "under the exit popup";
  EXPECT_NE(w.Top<PopupExitGame>(), nullptr);
}

TEST_F(SmallPopupsTest, AfterRatingTheGoalsNeverAskAgainForARankUp) {
  w.requests->RequestShowPopupRating();
  w.h.Tap(&Shown<PopupRating>().Potrait().Yes->GetNode());
  w.h.Advance(PopupWorld::kClosed);
  // Set by hand, so that a rank-up is waiting when the goals are checked; the empty stack shows
  // that an earlier rating is enough to hold the question back.
  w.model->IsRankUp = true;
  w.progression->RequestCheckRankUp();
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
}

// ---- leaving ---------------------------------------------------------------------------

TEST_F(SmallPopupsTest, TheBackKeyOnTheBoardAsksToLeaveAndExitQuits) {
  w.h.PressKey(engine::Key::Back);
  auto* exit = w.Top<PopupExitGame>();
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(w.Screen().IsGamePaused());
  // Tapped before any time has passed. The tap must leave the popup open, because the same pointer
  // is tapped again below.
  w.h.Tap(&exit->Potrait().Yes->GetNode());
  EXPECT_EQ(w.quits, 0) << "EXIT does nothing while the popup fades in";
  w.h.Advance(PopupWorld::kShown);
  w.h.Tap(&exit->Potrait().Yes->GetNode());
  EXPECT_EQ(w.quits, 1);
}

TEST_F(SmallPopupsTest, CancelTheBackgroundAndTheBackKeyGoBackToTheBoard) {
  const struct {
    const char* name;
    void (*cancel)(PopupWorld&, PopupExitGame&);
  } cases[] = {
      {"cancel", [](PopupWorld& w, PopupExitGame& e) { w.h.Tap(&e.Potrait().No->GetNode()); }},
      {"background", [](PopupWorld& w, PopupExitGame&) { w.h.Tap({0, 900}); }},
      {"back key", [](PopupWorld& w, PopupExitGame&) { w.h.PressKey(engine::Key::Back); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Opens a new exit popup for each case, which works only if the case before left the stack
    // empty. In the last case the same key both opens and closes it.
    w.h.PressKey(engine::Key::Back);
    c.cancel(w, Shown<PopupExitGame>());
    EXPECT_FALSE(w.Screen().IsGamePaused());
    // Waits longer than closing takes, so that a second popup raised by the same press would have
    // appeared and be counted.
    w.h.Advance(PopupWorld::kClosed + PopupWorld::kShown);
    EXPECT_EQ(w.manager->TotalPopupOnStack(), 0) << "one press, one popup";
    EXPECT_EQ(w.quits, 0);
  }
}

TEST_F(SmallPopupsTest, TheBackKeyClosesOnlyTheTopPopup) {
  w.requests->RequestShowPoupSetting();
  w.h.Advance(PopupWorld::kShown);
  w.requests->RequestShowPopupRating();
  w.h.Advance(PopupWorld::kShown);
  w.h.PressKey(engine::Key::Back);
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_NE(w.Top<PopupSetting>(), nullptr) << "the rating closed, the settings stay";
  w.h.PressKey(engine::Key::Back);
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
  w.h.PressKey(engine::Key::Back);
  EXPECT_NE(w.Top<PopupExitGame>(), nullptr) << "now the board asks to leave";
}

TEST_F(SmallPopupsTest, TheBackKeyDuringAWinsBlockerOpensNothing) {
  // With the stack empty and no blocker, the same press would open the exit popup and pause the
  // game.
  w.C().RequestBlockInteract(true);
  w.h.PressKey(engine::Key::Back);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
  EXPECT_FALSE(w.Screen().IsGamePaused());
}

}  // namespace
}  // namespace freecell::popups
