// The kit's buttons: click, sound, pressed and interactable looks, the
// toggle's on-mark, the choice plate's opacity and the tabs' selection.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "content/audio/TypeSound.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/TextView.h"
#include "ui/Button.h"
#include "ui/ChoiceButton.h"
#include "ui/IconButton.h"
#include "ui/Tabs.h"
#include "ui/Toggle.h"

namespace freecell::ui {
namespace {

using testing::UiTest;

// Drives buttons through the harness as a player would, with presses, releases and taps on their
// nodes, then checks listeners, sounds and colours. The fixture supplies the canvas, the skin and
// the list of sounds played. The toggle, the choice and the tabs add state to a click, and their
// tests check when that state changes and how often it is reported. Colours are compared with the
// skin or style they came from, not with fixed values, except for the faded icon.
class ButtonsTest : public UiTest {};

TEST_F(ButtonsTest, AClickCallsTheListenerAndPlaysTheClickSound) {
  Button& ok = Button::Create(Canvas(), "Ok", skin, ButtonKind::Primary, "OK", {300, 120});
  int clicks = 0;
  ok.AddListener([&](engine::XButton&) { ++clicks; });
  h.Tap(&ok.GetNode());
  EXPECT_EQ(clicks, 1);
  // Comparing the whole list also rules out a second sound for the same click.
  EXPECT_EQ(sounds, std::vector<int>{static_cast<int>(TypeSound::sfx_button_click)});
  EXPECT_EQ(ok.CaptionText()->Text(), "OK");
}

TEST_F(ButtonsTest, HeldButtonsShowThePressedLookUntilReleased) {
  Button& ok = Button::Create(Canvas(), "Ok", skin, ButtonKind::Secondary, "OK", {300, 120});
  h.Press(&ok.GetNode());
  EXPECT_TRUE(ok.ShowsPressedLook());
  // The pressed look is there right after the press, while the shrinking is given ten frames to
  // show.
  h.Frames(10);
  EXPECT_LT(ok.GetNode().Scale().x, 1.0f) << "and it shrinks a little";
  h.Release();
  EXPECT_FALSE(ok.ShowsPressedLook());
}

TEST_F(ButtonsTest, ASwitchedOffButtonIsGreyedSilentAndDoesNothing) {
  Button& ok = Button::Create(Canvas(), "Ok", skin, ButtonKind::Primary, "OK", {300, 120});
  int clicks = 0;
  ok.AddListener([&](engine::XButton&) { ++clicks; });
  ok.SetInteractable(false);
  // Press and release are separate here, unlike in a tap, so that the look can be checked while
  // the button is held.
  h.Press(&ok.GetNode());
  EXPECT_FALSE(ok.ShowsPressedLook());
  h.Release();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(sounds.empty());
  EXPECT_LT(ok.GetNode().Get<engine::ImageView>()->GetColor().a, skin.ButtonPrimary.Color.a);
  // The listener added earlier must have survived being switched off: the count goes from 0 to 1
  // with this first tap that is let through.
  ok.SetInteractable(true);
  h.Tap(&ok.GetNode());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, AnIconButtonDarkensItsIconWhileHeldAndFadesWhenOff) {
  IconButtonStyle style;
  style.IconColor = {250, 240, 230, 255};
  // No picture is passed, yet the icon's node must exist, since the colour checks below read it.
  IconButton& undo = IconButton::Create(Canvas(), "BtnUndo", nullptr, "UNDO", {200, 200}, style);
  ASSERT_NE(undo.GetNode().Find("Icon"), nullptr);
  ASSERT_NE(undo.GetNode().Find("Caption"), nullptr);
  h.Press(&undo.GetNode());
  EXPECT_LT(undo.Icon().GetColor().r, style.IconColor.r);
  h.Release();
  // Compared for equality, so the darkening must be undone exactly and not leave the icon a little
  // darker after each press.
  EXPECT_EQ(undo.Icon().GetColor(), style.IconColor);
  undo.SetInteractable(false);
  // 128 is about half of the full alpha of 255 set in the style; the caption must fade along with
  // the icon.
  EXPECT_EQ(undo.Icon().GetColor().a, 128);
  EXPECT_EQ(undo.CaptionText()->GetColor().a, 128);
}

TEST_F(ButtonsTest, AToggleShowsItsStateThroughItsFirstChild) {
  Toggle& sound = Toggle::Create(Canvas(), "Sound", skin);
  std::vector<bool> changes;
  sound.OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
  // The mark must stay the first child; another node put in front of it breaks this.
  ASSERT_EQ(sound.GetNode().Child(0), sound.OnMark());
  EXPECT_FALSE(sound.OnMark()->ActiveSelf());
  h.Tap(&sound.GetNode());
  EXPECT_TRUE(sound.IsOn());
  EXPECT_TRUE(sound.OnMark()->ActiveSelf());
  h.Tap(&sound.GetNode());
  EXPECT_FALSE(sound.OnMark()->ActiveSelf());
  // One report for each tap, with the new state; the initial off state is not reported.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ButtonsTest, AToggleMirroringASettingChangesOnlyWhenTold) {
  Toggle& hints = Toggle::Create(Canvas(), "AutoHint", skin);
  // A click now only asks: listeners still run, but the toggle keeps its state until SetIsOn is
  // called, so it can't disagree with the setting it mirrors.
  hints.SetFlipsOnClick(false);
  int asked = 0;
  hints.AddListener([&](engine::XButton&) { ++asked; });
  h.Tap(&hints.GetNode());
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(hints.OnMark()->ActiveSelf()) << "the setting's event decides";
  hints.SetIsOn(true);
  EXPECT_TRUE(hints.OnMark()->ActiveSelf());
}

TEST_F(ButtonsTest, AChoiceShowsItsPlateOnlyWhenSelectedYetStaysTappable) {
  ChoiceButton& portrait = ChoiceButton::Create(Canvas(), "Portrait", skin, "PORTRAIT", {300, 100});
  // 1/255 is the smallest alpha above zero in an 8-bit colour: the plate can't be seen, but it is
  // not fully transparent, and the tap below must still reach it.
  EXPECT_FLOAT_EQ(portrait.PlateOpacity(), 1.0f / 255.0f);
  int taps = 0;
  portrait.AddListener([&](engine::XButton&) { ++taps; });
  h.Tap(&portrait.GetNode());
  EXPECT_EQ(taps, 1);
  portrait.SetSelected(true);
  EXPECT_FLOAT_EQ(portrait.PlateOpacity(), 1.0f);
  EXPECT_EQ(portrait.CaptionText()->GetColor(), skin.TabInkSelected);
}

TEST_F(ButtonsTest, ATabClickSelectsItOnceAndLightsOnlyIt) {
  Tabs& tabs = Tabs::Create(Canvas(), "Tabs", skin, {"CARDS", "BACKGROUNDS"}, {360, 110});
  std::vector<int> changed;
  tabs.OnTabChanged.Subscribe([&](int i) { changed.push_back(i); });
  // The first tab is selected from the start, and the list of changes must not mention it.
  EXPECT_EQ(tabs.Selected(), 0);
  h.Tap(&tabs.Tab(1).GetNode());
  h.Tap(&tabs.Tab(1).GetNode());
  EXPECT_EQ(tabs.Selected(), 1);
  EXPECT_EQ(changed, std::vector<int>{1}) << "the selected tab again changes nothing";
  EXPECT_EQ(tabs.Tab(1).CaptionText()->GetColor(), skin.TabInkSelected);
  // Selecting tab 1 must also put tab 0 back, both its ink and its plate.
  EXPECT_EQ(tabs.Tab(0).CaptionText()->GetColor(), skin.TabInkUnselected);
  EXPECT_EQ(tabs.Tab(0).GetNode().Get<engine::ImageView>()->GetColor(), skin.TabUnselected.Color);
}

}  // namespace
}  // namespace freecell::ui
