// The controller's popup requests: what each opens with, whom it pauses,
// and that a refused open pauses nothing.
#include <functional>
#include <string>

#include "PopupWorld.h"
#include "popups/framework/PopupBase.h"

namespace freecell::popups {
namespace {

using testing::PopupWorld;

// Walks back from the newest notice and answers from the latest event of that name; older ones are
// not searched, even if the latest lacks the parameter. A miss gives a text such as "(no sound)",
// so a failed comparison says what was absent.
std::string Param(const RequestLog& log, const std::string& event, const std::string& name) {
  for (auto it = log.Notices().rbegin(); it != log.Notices().rend(); ++it) {
    if (it->Kind != "analytics" || it->Text != event) continue;
    for (const auto& [key, value] : it->Params) {
      if (key == name) return value;
    }
    return "(no " + name + ")";
  }
  return "(no " + event + ")";
}

class PopupControllerTest : public ::testing::Test {
 protected:
  // Message boxes stand in for the popups, as these tests look at the stack, the pause and the
  // data passed, not at a popup's own buttons.
  PopupWorld w{{}, PopupWorld::MessageBoxesForEveryType()};
  PopupController& R() { return *w.requests; }
  bool Paused() { return w.Screen().IsGamePaused(); }
  // Needs a popup on the stack, so check the count first.
  PopupType Top() { return w.manager->GetPopupOnTopStack()->PopupType; }
  void Settle() { w.h.Advance(PopupWorld::kShown); }
};

TEST_F(PopupControllerTest, EachRequestOpensItsTypeAndPausesAsItShould) {
  // The two flags give the pause while the popup is open and after it is hidden. The play menu has
  // two rows because its hide request takes an argument: true keeps the board paused for the popup
  // that follows. Auto-complete does not pause here; the board does so when the offer is asked for
  // through it, as HintAndOfferTest shows.
  const struct {
    const char* name;
    std::function<void(PopupController&)> show, hide;
    PopupType type;
    bool pausedWhileOpen, pausedAfter;
  } cases[] = {
      {"settings", &PopupController::RequestShowPoupSetting, &PopupController::RequestHidePopupSetting,
       PopupType::Popup_Setting, true, false},
      {"play menu", &PopupController::RequestShowPopupPlay, [](PopupController& r) { r.RequestHidePopupPlay(false); },
       PopupType::Popup_Play, true, false},
      {"play menu, another popup follows", &PopupController::RequestShowPopupPlay,
       [](PopupController& r) { r.RequestHidePopupPlay(true); }, PopupType::Popup_Play, true, true},
      {"goals", &PopupController::RequestShowPopupGoal, &PopupController::RequestHidePopupGoal,
       PopupType::Popup_Goal, true, false},
      {"exit", &PopupController::RequestShowPopupExit, &PopupController::RequestHidePopupExit,
       PopupType::Popup_Exit, true, false},
      {"themes", &PopupController::RequestShowPopupTheme, &PopupController::RequestHidePopupTheme,
       PopupType::Popup_Theme, false, false},
      {"rating", &PopupController::RequestShowPopupRating, &PopupController::RequestHidePopupRating,
       PopupType::Popup_Rating, false, false},
      {"auto-complete", &PopupController::RequestShowPopupAutoComplete,
       &PopupController::RequestHidePopupAutoComplete, PopupType::Popup_Autocomplete, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The play menu row with a follower ends paused, which would spoil the next row without this
    // reset.
    w.Screen().SetGamePaused(false);
    c.show(R());
    ASSERT_EQ(w.manager->TotalPopupOnStack(), 1);
    EXPECT_EQ(Top(), c.type);
    EXPECT_EQ(Paused(), c.pausedWhileOpen);
    Settle();
    c.hide(R());
    // The popup is off the stack as soon as it is hidden. The advance at the end of the round sits
    // out its fade-out, during which a new open can be refused.
    EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
    EXPECT_EQ(Paused(), c.pausedAfter);
    w.h.Advance(PopupWorld::kClosed);
  }
}

TEST_F(PopupControllerTest, ClosingTheDealNumberAndRulesPopupsResumesTheBoard) {
  const struct {
    const char* name;
    std::function<void(PopupController&)> show, hide;
  } cases[] = {{"deal number", &PopupController::RequestShowPopupSelectLevel,
                &PopupController::RequestHidePopupSelectLevel},
               {"how to play", &PopupController::RequestShowPopupHowToPlay,
                &PopupController::RequestHidePopupHowToPlay}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting paused also gives the check below its worth: on a running board it would pass even
    // if the hide request did nothing.
    w.Screen().SetGamePaused(true);  // left paused by the play menu that opened it
    c.show(R());
    Settle();
    c.hide(R());
    EXPECT_FALSE(Paused());
    w.h.Advance(PopupWorld::kClosed);
  }
}

TEST_F(PopupControllerTest, ARefusedOpenPausesNothing) {
  R().RequestShowPoupSetting();
  Settle();
  R().RequestHidePopupSetting();
  // Confirms that the board runs again, so a pause seen further down could only come from the
  // refused open.
  ASSERT_FALSE(Paused());
  // Within the settings' fade-out a second open is refused.
  R().RequestShowPoupSetting();
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
  EXPECT_FALSE(Paused()) << "the clock keeps running and hints still work";
  R().RequestShowPopupExit();
  Settle();
  // The repeated request must not add a second pause: a single hide below is enough to resume the
  // board.
  R().RequestShowPopupExit();  // already open
  R().RequestHidePopupExit();
  EXPECT_FALSE(Paused());
}

TEST_F(PopupControllerTest, PopupsGetTheirDataFromTheModel) {
  R().RequestShowPopupGoal();
  PopupBase* goals = w.manager->GetPopupOnTopStack();
  // What the popup receives is found by type and position: the goal pickups at 0, the rank at 1.
  // Moving either breaks the popup that reads it.
  ASSERT_NE(PopupArg<std::vector<GoalPickup>>(goals->instantiateData, 0), nullptr);
  EXPECT_EQ(PopupArg<MineRankData>(goals->instantiateData, 1)->Rank.Title, "Novice");
  Settle();
  R().RequestHidePopupGoal();
  w.h.Advance(PopupWorld::kClosed);
  R().RequestShowPoupSetting();
  EXPECT_NE(PopupArg<SettingData>(w.manager->GetPopupOnTopStack()->instantiateData, 0), nullptr);
}

TEST_F(PopupControllerTest, ClosingTheSettingsReportsThemAndHowToPlayIsCounted) {
  R().RequestShowPoupSetting();
  Settle();
  R().RequestHidePopupSetting();
  // No setting was touched while the popup was open, so the report comes with the closing itself
  // and not with a change.
  EXPECT_EQ(Param(w.log, "settings", "sound"), "On");
  // "Potrait" is the spelling the report carries, so correcting it on one side only would break
  // the match.
  EXPECT_EQ(Param(w.log, "settings", "orientation"), "Potrait");
  EXPECT_EQ(Param(w.log, "settings", "fc_location"), "Right");
  EXPECT_EQ(Param(w.log, "settings", "background"), "0");
  R().RequestShowPopupHowToPlay();
  EXPECT_EQ(w.log.Count("analytics", "how_to_play"), 1);
}

TEST_F(PopupControllerTest, ClosingTheResultGivesTheBoardBack) {
  // Puts the board in the state to be undone, with its bottom blocked and its top bar hidden;
  // otherwise the checks at the end could pass without the close doing anything.
  w.Screen().BlockBottomBoard(true);
  w.Screen().ShowTopBar(false);
  R().RequestShowPopupResult(500, ResultData{});
  Settle();
  R().RequestHidePopupResult(false);
  // Gives the bars time to move: the top bar has to be back at y = 0 by then.
  w.h.Advance(0.4f);
  EXPECT_FALSE(w.Screen().RectGameplay().Bottom.BlockBottom()->ActiveSelf());
  EXPECT_TRUE(w.Screen().IsShowingBottomBar());
  EXPECT_FLOAT_EQ(w.Screen().RectGameplay().Top.Node()->Position().y, 0.0f);
}

}  // namespace
}  // namespace freecell::popups
