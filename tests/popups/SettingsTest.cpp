// The settings page, from the board's Settings button: every switch in
// both layouts (marks that follow the controller only), the screen and
// free-cell choices moving the board, the banner under the list, the theme
// entry and what closing reports. The sound switch mutes every sound. The
// exact solver's switches are kept in the preferences and change the live
// board at once.
#include <string>

#include "PopupWorld.h"
#include "board/views/CardView.h"
#include "board/pools/PoolManager.h"
#include "persistence/PreferenceKeys.h"
#include "solver/ClassicDeals.h"
#include "solver/LosingMove.h"
#include "popups/setting/PopupSetting.h"
#include "popups/theme/PopupTheme.h"
#include "ui/Button.h"
#include "ui/ChoiceButton.h"
#include "ui/ScrollArea.h"
#include "ui/Toggle.h"

namespace freecell::popups {
namespace {

using testing::PopupWorld;
using testing::Shape;

// A Shape is width first, then height. The suite's name generator compares the two to call a run
// Portrait or Landscape.
constexpr Shape kPortrait{540, 960};
constexpr Shape kLandscape{960, 540};

// Goes through the board's real button, so the pause is checked on the way. The wait of kShown is
// needed because the page refuses clicks until it has faded in. The page asks for its banner while
// it opens, so a test that scripts the banner's first answer, a preference or the privacy choice
// must do so before calling this.
PopupSetting& OpenSettings(PopupWorld& w) {
  w.h.Tap(&w.Screen().RectGameplay().Bottom.BtnSetting()->GetNode());
  PopupSetting* settings = w.Top<PopupSetting>();
  EXPECT_NE(settings, nullptr) << "the Settings button opens the settings";
  EXPECT_TRUE(w.Screen().IsGamePaused());
  w.h.Advance(PopupWorld::kShown);
  return *settings;
}

// The mark of a switch, which must read the same in both layouts.
bool Mark(const PopupSetting& s, std::size_t i) {
  // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value. When
  // the layouts differ, the failure is recorded and the portrait mark is still returned.
  const bool potrait = s.Potrait().List.Toggles[i]->IsOn();
  EXPECT_EQ(s.Landscape().List.Toggles[i]->IsOn(), potrait) << kSettingToggles[i].Name << ": the layouts differ";
  return potrait;
}

// Gives the index of the selected choice, or -1 when none is. The loop goes on after a hit so that
// a second selected choice is caught: with 0 and 2 selected, `selected` is already 0 at i = 2, the
// check fails and 2 is returned.
template <std::size_t N>
int Selected(const std::array<ui::ChoiceButton*, N>& choices) {
  int selected = -1;
  for (std::size_t i = 0; i < N; ++i) {
    if (choices[i]->IsSelected()) {
      EXPECT_EQ(selected, -1) << "one choice at a time";
      selected = static_cast<int>(i);
    }
    // The look is checked along with the flag, so a choice that counts as selected but is still
    // drawn faded fails here.
    EXPECT_FLOAT_EQ(choices[i]->PlateOpacity(), choices[i]->IsSelected() ? 1.0f : ui::ChoiceButton::kUnselectedOpacity);
  }
  return selected;
}

// The mark of a solver switch, the same in both layouts.
bool SolverMark(const PopupSetting& s, std::size_t i) {
  const bool potrait = s.Potrait().List.SolverToggles[i]->IsOn();
  EXPECT_EQ(s.Landscape().List.SolverToggles[i]->IsOn(), potrait) << kSolverToggles[i].Name << ": the layouts differ";
  return potrait;
}

// The solver's switches are kept in the preferences as 0 or 1, not in the model's setting data, so
// the tests read them through this.
int Preference(PopupWorld& w, std::string_view key) { return w.services.GetInt(std::string(key), 0); }

// The list scrolled so that the row `rows` rows below the first is at the top.
constexpr float kToggleRowHeight = 150.0f;
// Two rows, for example, give an offset of 300. Just the layout on screen is scrolled, and callers
// run a frame before they tap, so that the tap finds the row in its new place.
void ScrollToRow(const PopupSetting& s, std::size_t rows) {
  s.Shown().List.Scroll->SetOffset(static_cast<float>(rows) * kToggleRowHeight);
}

// A shortened list has a negative size delta. The sign is turned so that the result compares
// directly with kShortPotrait and kShortLandscape: a delta of -120 reads as 120.
float ListShortening(const PopupSetting::Layout& l) { return -l.List.Scroll->GetNode().SizeDelta().y; }

// gtest builds a new fixture for each test and shape, so no setting changed by one test reaches
// the next.
class SettingsShapeTest : public ::testing::TestWithParam<Shape> {
 protected:
  PopupWorld w{GetParam()};
};

// No time passes between the two taps, so the second must work on what the first has just changed.
// The pair leaves the setting as it was found, and the next switch starts from an untouched page.
TEST_P(SettingsShapeTest, EverySwitchTappedTwiceQuicklyEndsAsTheLastEventLeftIt) {
  PopupSetting& s = OpenSettings(w);
  for (std::size_t i = 0; i < kSettingToggles.size(); ++i) {
    const SettingToggle& t = kSettingToggles[i];
    SCOPED_TRACE(t.Name);
    // A reference into the model, so `setting` shows the live value after each tap, while `before`
    // is a copy that stays.
    bool& setting = w.model->GetSettingData().*t.Value;
    const bool before = setting;
    EXPECT_EQ(Mark(s, i), before) << "the mark starts from the settings";
    ui::Toggle& shown = *s.Shown().List.Toggles[i];
    w.h.Tap(&shown.GetNode());
    EXPECT_EQ(setting, !before);
    EXPECT_EQ(Mark(s, i), !before);
    w.h.Tap(&shown.GetNode());
    EXPECT_EQ(setting, before);
    EXPECT_EQ(Mark(s, i), before);
  }
}

TEST_P(SettingsShapeTest, TheAnalyticsSwitchShowsAndChangesThePlayersChoice) {
  // Set before the page opens, because the mark takes its first state from this choice.
  w.privacy.on = false;
  PopupSetting& s = OpenSettings(w);
  ui::Toggle& shown = *s.Shown().List.Analytics;
  // Its row, below the game's and the solver's switches, scrolled into view.
  ScrollToRow(s, kSettingToggles.size() + kSolverToggles.size() - 1);
  w.h.Frame();
  EXPECT_FALSE(shown.IsOn()) << "the mark starts from the player's choice";
  EXPECT_FALSE(s.Potrait().List.Analytics->IsOn());
  EXPECT_FALSE(s.Landscape().List.Analytics->IsOn());
  w.h.Tap(&shown.GetNode());
  EXPECT_TRUE(w.privacy.on);
  EXPECT_TRUE(s.Potrait().List.Analytics->IsOn());
  EXPECT_TRUE(s.Landscape().List.Analytics->IsOn());
  w.h.Tap(&shown.GetNode());
  EXPECT_FALSE(w.privacy.on);
  EXPECT_FALSE(shown.IsOn());
  // One change for each tap: opening the page and setting its first marks must not count as a
  // choice by the player.
  EXPECT_EQ(w.privacy.changes, 2);
}

// Each solver switch: the preference, the marks of both layouts and the board's watch and hint.
TEST_P(SettingsShapeTest, TheSolverSwitchesChangeThePreferencesAndTheLiveBoardAtOnce) {
  // Matched to kSolverToggles by index. The assert below guards the number of entries but not
  // their order, so a reordered table there needs the same change here.
  const struct {
    std::string_view key;
    bool hint;  // the Hint button asks the solver
  } effects[] = {{PreferenceKeys::SolverWinnableCheck, false}, {PreferenceKeys::SolverHint, true}};
  static_assert(std::size(effects) == kSolverToggles.size());
  PopupSetting& s = OpenSettings(w);
  // Rows count from 0, so size() - 1 is the last of the game's switches. With that one at the top,
  // the solver's rows come right below it.
  ScrollToRow(s, kSettingToggles.size() - 1);
  w.h.Frame();
  for (std::size_t i = 0; i < kSolverToggles.size(); ++i) {
    SCOPED_TRACE(kSolverToggles[i].Name);
    EXPECT_FALSE(SolverMark(s, i)) << "off for a new player";
    ui::Toggle& shown = *s.Shown().List.SolverToggles[i];
    w.h.Tap(&shown.GetNode());
    EXPECT_EQ(Preference(w, effects[i].key), 1);
    EXPECT_TRUE(SolverMark(s, i));
    // Either switch alone keeps the watch running. Each is switched off again before the next is
    // tried, so the watch seen here comes from the switch under test.
    EXPECT_NE(w.game->Solver().Watch(), nullptr) << "the board's watch runs";
    EXPECT_EQ(static_cast<bool>(w.C().HintWhenStuck), effects[i].hint);
    w.h.Tap(&shown.GetNode());
    EXPECT_EQ(Preference(w, effects[i].key), 0);
    EXPECT_FALSE(SolverMark(s, i));
    EXPECT_EQ(w.game->Solver().Watch(), nullptr) << "and stops";
    EXPECT_FALSE(w.C().HintWhenStuck);
  }
}

TEST_P(SettingsShapeTest, TheSolverMarksStartFromThePreferencesAndFollowTheirEvents) {
  // Written before the page opens, to show that a stored 1 gives a mark that is already on.
  w.services.SetInt(std::string(PreferenceKeys::SolverHint), 1);
  PopupSetting& s = OpenSettings(w);
  EXPECT_FALSE(SolverMark(s, 0));
  EXPECT_TRUE(SolverMark(s, 1));
  // The events are raised by hand, with no tap and no preference written, so the marks can have
  // changed through the events alone.
  board::SolverSwitches& switches = w.game->SolverSettings();
  switches.OnWinnableCheckChange.Raise(true);
  EXPECT_TRUE(SolverMark(s, 0));
  switches.OnSolverHintChange.Raise(false);
  EXPECT_FALSE(SolverMark(s, 1));
}

// Raises the controller's own events without touching a switch. Going to false and then to true
// makes each mark really change at least once, whichever state it began in.
TEST_P(SettingsShapeTest, TheMarksFollowTheControllersEventsNotTheTaps) {
  PopupSetting& s = OpenSettings(w);
  for (std::size_t i = 0; i < kSettingToggles.size(); ++i) {
    SCOPED_TRACE(kSettingToggles[i].Name);
    (w.C().*kSettingToggles[i].Changed).Raise(false);
    EXPECT_FALSE(Mark(s, i));
    (w.C().*kSettingToggles[i].Changed).Raise(true);
    EXPECT_TRUE(Mark(s, i));
  }
}

TEST_P(SettingsShapeTest, TheFreeCellChoicesMoveTheCellsAcross) {
  PopupSetting& s = OpenSettings(w);
  s.Shown().List.Scroll->SetNormalized(1.0f);  // the choices are at the end of the list
  w.h.Frame();
  // Index 0 is the left side and 1 the right. The test goes left and then back, so both choices
  // are seen to move the cells.
  EXPECT_EQ(Selected(s.Potrait().List.FreeCells), 1) << "right, as a new player has them";
  w.h.Tap(&s.Shown().List.FreeCells[0]->GetNode());
  EXPECT_EQ(w.Screen().CurrentFreeCellLocation(), FreeCellLocation::LEFT);
  EXPECT_EQ(w.model->GetSettingData().FreecellLocation, FreeCellLocation::LEFT);
  EXPECT_EQ(Selected(s.Potrait().List.FreeCells), 0);
  // The tap went to the layout on screen, yet the hidden one must show the same choice, ready for
  // a turn.
  EXPECT_EQ(Selected(s.Landscape().List.FreeCells), 0);
  w.h.Tap(&s.Shown().List.FreeCells[1]->GetNode());
  EXPECT_EQ(w.Screen().CurrentFreeCellLocation(), FreeCellLocation::RIGHT);
  EXPECT_EQ(Selected(s.Landscape().List.FreeCells), 1);
}

TEST_P(SettingsShapeTest, WithoutABannerTheListIsShortenedByThePlainAmounts) {
  // Scripted before opening, since the page makes its request while it opens. A refused banner
  // adds no height, so both layouts keep their base amounts.
  w.banner.NextAnswer = ScriptedBanner::Answer::Failed;
  PopupSetting& s = OpenSettings(w);
  EXPECT_EQ(w.banner.Requests, 1);
  EXPECT_FLOAT_EQ(ListShortening(s.Potrait()), PopupSetting::kShortPotrait);
  EXPECT_FLOAT_EQ(ListShortening(s.Landscape()), PopupSetting::kShortLandscape);
}

// Runs each TEST_P of the suite once per shape. The names must differ from one another, so a third
// shape would need a name of its own here.
INSTANTIATE_TEST_SUITE_P(BothWays, SettingsShapeTest, ::testing::Values(kPortrait, kLandscape),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return info.param.width < info.param.height ? "Portrait" : "Landscape";
                         });

// CUSTOMIZE, the last row, lies inside the list once it is scrolled to its end, at every shape.
class SettingsEndTest : public ::testing::TestWithParam<Shape> {};

TEST_P(SettingsEndTest, TheListScrollsToCustomize) {
  PopupWorld w{GetParam()};
  PopupSetting& s = OpenSettings(w);
  const ui::ScrollArea& list = *s.Shown().List.Scroll;
  s.Shown().List.Scroll->SetNormalized(1.0f);
  w.h.Frame();
  // World y grows upwards, so y is a rectangle's bottom edge and y + height its top. With a list
  // from 100 to 600, a row from 100 to 180 passes both checks. The 0.01 allows for float rounding.
  const Rect area = list.GetNode().WorldBounds();
  const Rect customize = s.Shown().List.Customize->GetNode().WorldBounds();
  EXPECT_GE(customize.y, area.y - 0.01f) << "not below the list's bottom";
  EXPECT_LE(customize.y + customize.height, area.y + area.height + 0.01f) << "not above its top";
  // Lying inside the list is not enough: the tap shows that the row can be reached there.
  w.h.Tap(&s.Shown().List.Customize->GetNode());
  EXPECT_NE(w.Top<PopupTheme>(), nullptr);
}

// Four of the shapes are 9:16 or 16:9. 1536 by 2048 is 3:4, so the end of the list is tried at
// another proportion too.
INSTANTIATE_TEST_SUITE_P(EveryShape, SettingsEndTest,
                         ::testing::Values(Shape{540, 960}, Shape{960, 540}, Shape{1080, 1920}, Shape{1920, 1080},
                                           Shape{1536, 2048}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The default world starts upright, which is why these tests can tap the Potrait layout directly.
class SettingsTest : public ::testing::Test {
 protected:
  PopupWorld w;
};

// A game thrown away by its last move: the quiet notice shows once the check is switched on in
// the settings, and goes when it is switched off again.
TEST_F(SettingsTest, ALostPositionShowsTheNoticeOnlyWithTheCheckOn) {
  const std::vector<int> cards = solver::ClassicDeals::Cards(1);
  const std::optional<solver::LosingLine> line =
      solver::LosingMove::Find(w.C().Tools().ParseListNumberToDeckData(cards), 10);
  ASSERT_TRUE(line.has_value());
  // The board gets the same cards that were searched, because the steps name cards and targets
  // that fit no other deal.
  w.C().LoadGamePlayWithDeck(w.C().Tools().ParseListNumberToDeckData(cards));
  w.h.Advance(PopupWorld::kDeal);
  // The losing move goes last: the steps before it keep to the winning line, and this one leaves
  // it.
  std::vector<StepData> steps = line->winning;
  steps.push_back(line->losing);
  for (const StepData& step : steps) {
    // A pile is assumed first, and a foundation or slot step then replaces it. A foundation step
    // with no piles listed starts as {Pile, -1} and ends as {Foundation, IdTarget}.
    DropTarget target{DropTargetKind::Pile, step.ListPileCanMove.empty() ? -1 : step.ListPileCanMove.front()};
    if (step.TargetLocation == CardLocation::InFoundation) target = {DropTargetKind::Foundation, step.IdTarget};
    if (step.TargetLocation == CardLocation::InEmptySlot) target = {DropTargetKind::Slot, step.IdTarget};
    // A refused drop stops the test, since the later steps would no longer fit the board.
    ASSERT_TRUE(w.game->Gestures().Drop(step.IdCard, {target})) << "card " << step.IdCard;
    w.h.Advance(1.0f);
  }
  board::SolverNotice& notice = w.game->Solver();
  // Brings the solver's answer to the board without waiting on real time. The watch is null while
  // both solver switches are off, hence the check, and the last half second lets the notice show
  // or go.
  auto settle = [&] {
    w.h.Frame();
    if (notice.Watch() != nullptr) notice.Watch()->Settle();
    w.h.Advance(0.5f);
  };
  // Each call opens the page, taps the check and closes the page again, so the board is no longer
  // paused when the notice is looked at.
  auto flipCheck = [&] {
    PopupSetting& s = OpenSettings(w);
    ScrollToRow(s, kSettingToggles.size() - 1);
    w.h.Frame();
    w.h.Tap(&s.Shown().List.SolverToggles[0]->GetNode());
    w.h.Tap(&s.Shown().Back->GetNode());
    w.h.Advance(PopupWorld::kClosed);
  };
  settle();
  EXPECT_FALSE(notice.IsShown()) << "off";
  flipCheck();
  ASSERT_EQ(Preference(w, PreferenceKeys::SolverWinnableCheck), 1);
  settle();
  EXPECT_TRUE(notice.IsShown()) << "on";
  flipCheck();
  // Looked at before settling: the notice must be gone once the page has closed. Settling
  // afterwards shows that it does not come back.
  EXPECT_FALSE(notice.IsShown()) << "off again";
  settle();
  EXPECT_FALSE(notice.IsShown());
}

TEST_F(SettingsTest, TheScreenChoicesTurnTheBoardAndAreKept) {
  // `choice` indexes both kOrientations and the buttons: 0 portrait, 1 landscape, 2 automatic. The
  // world starts at 0, so landscape comes first to make each step a real change.
  const struct {
    const char* name;
    std::size_t choice;
    Orientation setting;
    bool portraitShown;
  } cases[] = {{"landscape", 1, Orientation::LANDSCAPE, false},
               {"portrait", 0, Orientation::POTRAIT, true},
               {"automatic", 2, Orientation::AUTO, true}};
  PopupSetting& s = OpenSettings(w);
  EXPECT_EQ(Selected(s.Potrait().List.Orientations), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(s.ClickOrientation(PopupSetting::kOrientations[c.choice]));
    EXPECT_EQ(Selected(s.Potrait().List.Orientations), static_cast<int>(c.choice));
    EXPECT_EQ(Selected(s.Landscape().List.Orientations), static_cast<int>(c.choice));
    EXPECT_EQ(w.model->GetSettingData().Orientation, c.setting);
    // The marks and the setting are checked right after the click. The turn itself is given 0.3
    // seconds, after which just one layout's root may be active.
    w.h.Advance(0.3f);
    EXPECT_EQ(w.Screen().IsPortraitShown(), c.portraitShown) << "the board turned";
    EXPECT_EQ(s.Potrait().Root->ActiveSelf(), c.portraitShown) << "and the page with it";
    EXPECT_EQ(s.Landscape().Root->ActiveSelf(), !c.portraitShown);
  }
}

TEST_F(SettingsTest, TheListIsShortenedByTheBannerOnceItIsUpAndAgainAfterATurn) {
  // The request stays open until Load answers it, so the list can be measured before and after the
  // banner comes up.
  w.banner.NextAnswer = ScriptedBanner::Answer::Later;
  PopupSetting& s = OpenSettings(w);
  EXPECT_FLOAT_EQ(ListShortening(s.Potrait()), PopupSetting::kShortPotrait) << "no banner yet";
  w.banner.Load(120);
  EXPECT_FLOAT_EQ(ListShortening(s.Potrait()), PopupSetting::kShortPotrait + 120);
  EXPECT_FLOAT_EQ(ListShortening(s.Landscape()), PopupSetting::kShortLandscape + 120);

  w.banner.NextAnswer = ScriptedBanner::Answer::Shown;
  w.banner.Height = 90;
  s.ClickOrientation(Orientation::LANDSCAPE);
  w.h.Advance(0.3f);
  EXPECT_EQ(w.banner.Requests, 2) << "the turn asks for the banner again";
  // The new height replaces the old one: the amount is the base plus 90, not the base plus 120 and
  // 90.
  EXPECT_FLOAT_EQ(ListShortening(s.Landscape()), PopupSetting::kShortLandscape + 90);
}

TEST_F(SettingsTest, BackClosesResumesTheBoardHidesTheBannerAndReportsTheSettings) {
  w.banner.NextAnswer = ScriptedBanner::Answer::Shown;
  PopupSetting& s = OpenSettings(w);
  s.ClickToggle(0);  // sound off
  // No time passes before BACK, so the turn is still to come and the button is tapped in the
  // portrait layout.
  s.ClickOrientation(Orientation::LANDSCAPE);
  w.h.Tap(&s.Potrait().Back->GetNode());
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
  EXPECT_FALSE(w.Screen().IsGamePaused());
  EXPECT_EQ(w.banner.Hides, 1);
  // Two settings were changed, but closing sends a single report.
  EXPECT_EQ(w.log.Count("analytics", "settings"), 1);
  // Taken after closing, so that a request made by the late turn would show as a difference.
  const int requests = w.banner.Requests;
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(w.banner.Requests, requests) << "the turn chosen before BACK brings no banner back";
  EXPECT_FALSE(w.banner.IsUp);
}

TEST_F(SettingsTest, TheBackKeyClosesTheSettingsOnly) {
  OpenSettings(w);
  w.h.PressKey(engine::Key::Back);
  // Long enough for the page to close and for another popup to have come up, had the key press
  // reached the board as well.
  w.h.Advance(PopupWorld::kClosed + PopupWorld::kShown);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0) << "the same press opened no exit popup";
}

TEST_F(SettingsTest, CustomizeOpensTheThemesAboveTheSettingsAndClosingThemReturnsThere) {
  PopupSetting& s = OpenSettings(w);
  s.Potrait().List.Scroll->SetNormalized(1.0f);  // the last row
  w.h.Frame();
  w.h.Tap(&s.Potrait().List.Customize->GetNode());
  EXPECT_NE(w.Top<PopupTheme>(), nullptr);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 2) << "the settings stay open underneath";
  w.h.Advance(PopupWorld::kShown);
  w.h.PressKey(engine::Key::Back);
  w.h.Advance(PopupWorld::kClosed);
  // Comparing addresses shows that it is the same page, not a new one opened in its place.
  EXPECT_EQ(w.Top<PopupSetting>(), &s);
  EXPECT_TRUE(w.Screen().IsGamePaused()) << "still under the settings";
}

TEST_F(SettingsTest, SwitchesDoNothingUntilThePageHasFadedIn) {
  // Opened by request and not through OpenSettings, which would wait until the page takes clicks.
  // Both clicks must report false.
  w.requests->RequestShowPoupSetting();
  PopupSetting& s = *w.Top<PopupSetting>();
  const bool sound = w.model->GetSettingData().IsSoundEffOn;
  EXPECT_FALSE(s.ClickToggle(0));
  EXPECT_FALSE(s.ClickBack());
  EXPECT_EQ(w.model->GetSettingData().IsSoundEffOn, sound);
}

// The sound switch mutes the board's cards, the buttons of the board and of
// every popup, and the deal; switched on, they sound again.
TEST_F(SettingsTest, TheSoundSwitchMutesEverySound) {
  PopupSetting& s = OpenSettings(w);
  w.h.Tap(&s.Potrait().List.Toggles[0]->GetNode());
  ASSERT_FALSE(w.model->GetSettingData().IsSoundEffOn);
  // Emptied after the switch is off, so that sounds made on the way here do not count.
  w.sound.Played.clear();
  w.h.Tap(&s.Potrait().List.FreeCells[0]->GetNode());  // a popup's button
  w.h.Tap(&s.Potrait().Back->GetNode());
  w.h.Advance(PopupWorld::kClosed);
  w.h.Tap(&w.Screen().RectGameplay().Bottom.BtnHint()->GetNode());  // a board button
  w.C().RequestLoadNewDeal(false);                                     // the deal's sound
  w.h.Advance(PopupWorld::kDeal);
  board::CardView* card = w.game->Pool().ListCardViewUsing().front();
  w.h.Tap(card->Face());  // a card's move or refusal
  w.h.Advance(0.6f);
  EXPECT_TRUE(w.sound.Played.empty()) << w.sound.Played.size() << " sounds played with the sound off";

  OpenSettings(w);
  w.h.Tap(&w.Top<PopupSetting>()->Potrait().List.Toggles[0]->GetNode());
  // The log was empty before the page was opened again, so the one click belongs to this tap: the
  // setting is already on when the button sounds, and the tap that opened the page was still
  // silent.
  EXPECT_EQ(w.sound.Count(TypeSound::sfx_button_click), 1) << "switching it on clicks";
}

}  // namespace
}  // namespace freecell::popups
