// The settings page, from the board's Settings button: every switch in
// both layouts (marks that follow the controller only), the screen and
// free-cell choices moving the board, the banner under the list, the theme
// entry and what closing reports. The sound switch mutes every sound.
#include <string>

#include "PopupWorld.h"
#include "board/views/CardView.h"
#include "board/pools/PoolManager.h"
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

constexpr Shape kPortrait{540, 960};
constexpr Shape kLandscape{960, 540};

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
  const bool potrait = s.Potrait().List.Toggles[i]->IsOn();
  EXPECT_EQ(s.Landscape().List.Toggles[i]->IsOn(), potrait) << kSettingToggles[i].Name << ": the layouts differ";
  return potrait;
}

template <std::size_t N>
int Selected(const std::array<ui::ChoiceButton*, N>& choices) {
  int selected = -1;
  for (std::size_t i = 0; i < N; ++i) {
    if (choices[i]->IsSelected()) {
      EXPECT_EQ(selected, -1) << "one choice at a time";
      selected = static_cast<int>(i);
    }
    EXPECT_FLOAT_EQ(choices[i]->PlateOpacity(), choices[i]->IsSelected() ? 1.0f : ui::ChoiceButton::kUnselectedOpacity);
  }
  return selected;
}

float ListShortening(const PopupSetting::Layout& l) { return -l.List.Scroll->GetNode().SizeDelta().y; }

class SettingsShapeTest : public ::testing::TestWithParam<Shape> {
 protected:
  PopupWorld w{GetParam()};
};

TEST_P(SettingsShapeTest, EverySwitchTappedTwiceQuicklyEndsAsTheLastEventLeftIt) {
  PopupSetting& s = OpenSettings(w);
  for (std::size_t i = 0; i < kSettingToggles.size(); ++i) {
    const SettingToggle& t = kSettingToggles[i];
    SCOPED_TRACE(t.Name);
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
  w.privacy.on = false;
  PopupSetting& s = OpenSettings(w);
  ui::Toggle& shown = *s.Shown().List.Analytics;
  // Its row, below the game's switches, scrolled into view.
  s.Shown().List.Scroll->SetOffset(5 * 150.0f);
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
  EXPECT_EQ(w.privacy.changes, 2);
}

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
  EXPECT_EQ(Selected(s.Potrait().List.FreeCells), 1) << "right, as a new player has them";
  w.h.Tap(&s.Shown().List.FreeCells[0]->GetNode());
  EXPECT_EQ(w.Screen().CurrentFreeCellLocation(), FreeCellLocation::LEFT);
  EXPECT_EQ(w.model->GetSettingData().FreecellLocation, FreeCellLocation::LEFT);
  EXPECT_EQ(Selected(s.Potrait().List.FreeCells), 0);
  EXPECT_EQ(Selected(s.Landscape().List.FreeCells), 0);
  w.h.Tap(&s.Shown().List.FreeCells[1]->GetNode());
  EXPECT_EQ(w.Screen().CurrentFreeCellLocation(), FreeCellLocation::RIGHT);
  EXPECT_EQ(Selected(s.Landscape().List.FreeCells), 1);
}

TEST_P(SettingsShapeTest, WithoutABannerTheListIsShortenedByThePlainAmounts) {
  w.banner.NextAnswer = ScriptedBanner::Answer::Failed;
  PopupSetting& s = OpenSettings(w);
  EXPECT_EQ(w.banner.Requests, 1);
  EXPECT_FLOAT_EQ(ListShortening(s.Potrait()), PopupSetting::kShortPotrait);
  EXPECT_FLOAT_EQ(ListShortening(s.Landscape()), PopupSetting::kShortLandscape);
}

INSTANTIATE_TEST_SUITE_P(BothWays, SettingsShapeTest, ::testing::Values(kPortrait, kLandscape),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return info.param.width < info.param.height ? "Portrait" : "Landscape";
                         });

class SettingsTest : public ::testing::Test {
 protected:
  PopupWorld w;
};

TEST_F(SettingsTest, TheScreenChoicesTurnTheBoardAndAreKept) {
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
    w.h.Advance(0.3f);
    EXPECT_EQ(w.Screen().IsPortraitShown(), c.portraitShown) << "the board turned";
    EXPECT_EQ(s.Potrait().Root->ActiveSelf(), c.portraitShown) << "and the page with it";
    EXPECT_EQ(s.Landscape().Root->ActiveSelf(), !c.portraitShown);
  }
}

TEST_F(SettingsTest, TheListIsShortenedByTheBannerOnceItIsUpAndAgainAfterATurn) {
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
  EXPECT_FLOAT_EQ(ListShortening(s.Landscape()), PopupSetting::kShortLandscape + 90);
}

TEST_F(SettingsTest, BackClosesResumesTheBoardHidesTheBannerAndReportsTheSettings) {
  w.banner.NextAnswer = ScriptedBanner::Answer::Shown;
  PopupSetting& s = OpenSettings(w);
  s.ClickToggle(0);  // sound off
  s.ClickOrientation(Orientation::LANDSCAPE);
  w.h.Tap(&s.Potrait().Back->GetNode());
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
  EXPECT_FALSE(w.Screen().IsGamePaused());
  EXPECT_EQ(w.banner.Hides, 1);
  EXPECT_EQ(w.log.Count("analytics", "settings"), 1);
  const int requests = w.banner.Requests;
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(w.banner.Requests, requests) << "the turn chosen before BACK brings no banner back";
  EXPECT_FALSE(w.banner.IsUp);
}

TEST_F(SettingsTest, TheBackKeyClosesTheSettingsOnly) {
  OpenSettings(w);
  w.h.PressKey(engine::Key::Back);
  w.h.Advance(PopupWorld::kClosed + PopupWorld::kShown);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0) << "the same press opened no exit popup";
}

TEST_F(SettingsTest, CustomizeOpensTheThemesAboveTheSettingsAndClosingThemReturnsThere) {
  PopupSetting& s = OpenSettings(w);
  w.h.Tap(&s.Potrait().List.Customize->GetNode());
  EXPECT_NE(w.Top<PopupTheme>(), nullptr);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 2) << "the settings stay open underneath";
  w.h.Advance(PopupWorld::kShown);
  w.h.PressKey(engine::Key::Back);
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(w.Top<PopupSetting>(), &s);
  EXPECT_TRUE(w.Screen().IsGamePaused()) << "still under the settings";
}

TEST_F(SettingsTest, SwitchesDoNothingUntilThePageHasFadedIn) {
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
  EXPECT_EQ(w.sound.Count(TypeSound::sfx_button_click), 1) << "switching it on clicks";
}

}  // namespace
}  // namespace freecell::popups
