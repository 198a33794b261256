// The number field: focus and the platform's text input, digits only, the
// limit, Backspace, the blinking caret, how an edit ends and typing over a
// selection.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/scene/Input.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace freecell::ui {
namespace {

// Drives a digits-only field with simulated taps, keys and typed text on the headless harness,
// then checks its state and what it reported. The fixture puts the field on the harness canvas and
// runs a frame before each test body. Two subscriptions log what the field reports: new values go
// to one list, ended edits to the other. Typing reaches only a focused field, so tests tap its
// node first.
class NumberFieldTest : public testing::UiTest {
 protected:
  NumberFieldTest() : field(TextField::CreateNumber(Canvas(), "Input", skin, {500, 120})) {
    h.Frame();
  }
  engine::Input& In() { return h.GetEngine().GetInput(); }

  TextField& field;
  std::vector<std::string> changes, ended;
  // Let go before the records do (the field still reports while the harness closes).
  ScopedSubscription onChange_{field.OnValueChanged, [this](const std::string& t) { changes.push_back(t); }};
  ScopedSubscription onEnd_{field.OnEndEdit, [this](const std::string& t) { ended.push_back(t); }};
};

TEST_F(NumberFieldTest, ATapFocusesAndTurnsTheKeyboardOn) {
  EXPECT_FALSE(In().TextInputOn());
  h.Tap(&field.GetNode());
  EXPECT_TRUE(field.IsFocused());
  EXPECT_TRUE(In().TextInputOn());
}

TEST_F(NumberFieldTest, OnlyDigitsAreTakenUpToTheLimit) {
  field.SetMaxCharacters(5);
  h.TypeText("12");
  EXPECT_EQ(field.Text(), "") << "nothing is typed into a field that is not focused";
  h.Tap(&field.GetNode());
  h.TypeText("1a2-3");
  h.TypeText("4567");
  EXPECT_EQ(field.Text(), "12345");
  h.PressKey(engine::Key::Backspace);
  EXPECT_EQ(field.Text(), "1234");
  // One report per accepted burst, not per digit: "1a2-3" gives 123, "4567" has room for two more
  // digits and gives 12345, and Backspace gives 1234. The "12" typed before focus left no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"123", "12345", "1234"}));
}

TEST_F(NumberFieldTest, BackspaceOnAnEmptyFieldChangesNothing) {
  h.Tap(&field.GetNode());
  h.PressKey(engine::Key::Backspace);
  EXPECT_TRUE(changes.empty());
}

TEST_F(NumberFieldTest, TheCaretBlinksWhileFocused) {
  EXPECT_FALSE(field.CaretShown());
  h.Tap(&field.GetNode());
  h.Advance(0.2f);
  EXPECT_TRUE(field.CaretShown());
  // The 0.2 s already passed keeps this check away from the instant the caret flips.
  h.Advance(TextField::kBlinkSeconds);
  EXPECT_FALSE(field.CaretShown());
  h.TypeText("7");
  EXPECT_TRUE(field.CaretShown()) << "a change shows it at once";
}

TEST_F(NumberFieldTest, EnterOrAPressElsewhereEndsTheEdit) {
  const struct {
    const char* name;
    bool byEnter;
  } cases[] = {{"Enter", true}, {"a press elsewhere", false}};
  for (const auto& c : cases) {
    // Both cases share one field and one log, so each starts with an empty log for the count of
    // one below to hold.
    ended.clear();
    h.Tap(&field.GetNode());
    h.TypeText("42");
    if (c.byEnter) {
      h.PressKey(engine::Key::Enter);
    } else {
      h.Tap({0, -400});
    }
    EXPECT_FALSE(field.IsFocused()) << c.name;
    EXPECT_FALSE(In().TextInputOn()) << c.name;
    EXPECT_FALSE(field.CaretShown()) << c.name;
    // An exact count, so an edit that reported its end twice would fail too.
    EXPECT_EQ(ended.size(), 1u) << c.name;
    field.SetText("");
  }
}

TEST_F(NumberFieldTest, HidingTheFieldEndsTheEdit) {
  h.Tap(&field.GetNode());
  // Neither Enter nor a press elsewhere happens here; deactivating the node must by itself turn
  // text input off and report the end.
  field.GetNode().SetActive(false);
  EXPECT_FALSE(In().TextInputOn());
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(NumberFieldTest, SettingTheTextKeepsItsDigitsAndMayStayQuiet) {
  field.SetText("1.000");
  EXPECT_EQ(field.Text(), "1000");
  field.SetTextWithoutNotify("25");
  EXPECT_EQ(field.Text(), "25");
  // Only SetText reports, and it reports the filtered value; the 25 set quietly leaves no entry.
  EXPECT_EQ(changes, std::vector<std::string>{"1000"});
}

TEST_F(NumberFieldTest, SelectingOnFocusLetsTheFirstDigitReplaceTheText) {
  field.SetSelectOnFocus(true);
  field.SetText("1");
  h.Tap(&field.GetNode());
  EXPECT_TRUE(field.IsSelected());
  h.TypeText("4");
  EXPECT_FALSE(field.IsSelected());
  h.TypeText("2");
  // The 4 replaced the selected 1 and dropped the selection, so the 2 was appended.
  EXPECT_EQ(field.Text(), "42");
  h.PressKey(engine::Key::Enter);
  h.Tap(&field.GetNode());
  // Focusing again selected the whole 42, so one Backspace empties the field instead of leaving 4.
  h.PressKey(engine::Key::Backspace);
  EXPECT_EQ(field.Text(), "") << "Backspace clears a selection";
}

TEST_F(NumberFieldTest, TextPutInWhileFocusedIsSelectedToBeTypedOver) {
  field.SetSelectOnFocus(true);
  // What a field that never stays empty does: a cleared field shows 1.
  ScopedSubscription refill(field.OnValueChanged, [this](const std::string& t) {
    // The quiet setter matters because this runs inside OnValueChanged: SetText would raise the
    // same event again from its own handler.
    if (t.empty()) field.SetTextWithoutNotify("1");
  });
  h.Tap(&field.GetNode());
  h.TypeText("7");
  h.PressKey(engine::Key::Backspace);
  EXPECT_EQ(field.Text(), "1");
  EXPECT_TRUE(field.IsSelected());
  h.TypeText("9");
  // The refilled 1 was selected, so 9 replaces it; without the selection the result would be 19.
  EXPECT_EQ(field.Text(), "9");
}

TEST_F(NumberFieldTest, WithoutSelectingOnFocusTypingAppends) {
  field.SetText("1");
  h.Tap(&field.GetNode());
  EXPECT_FALSE(field.IsSelected());
  h.TypeText("2");
  EXPECT_EQ(field.Text(), "12");
}

}  // namespace
}  // namespace freecell::ui
