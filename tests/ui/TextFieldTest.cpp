// The text field: typing only while focused, control characters and broken
// UTF-8 dropped, the character limit counted in characters, Backspace taking
// a whole character, and Enter ending the edit.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/scene/Input.h"
#include "ui/TextField.h"

namespace freecell::ui {
namespace {

// Checks free-text entry in two ways: through a focused field on the headless harness, and by
// calling the line filters directly with tables of input and expected output. The fixture logs
// value changes and ended edits through subscriptions, and the tests compare those logs with the
// field's text. The table tests need neither fixture nor focus.
class TextFieldTest : public testing::UiTest {
 protected:
  TextFieldTest() : field(TextField::Create(Canvas(), "Name", skin, {600, 120})) { h.Frame(); }
  engine::Input& In() { return h.GetEngine().GetInput(); }

  TextField& field;
  // Declared before the subscriptions, so they are destroyed after them and no late callback
  // writes to a dead vector.
  std::vector<std::string> changes, ended;
  ScopedSubscription onChange_{field.OnValueChanged, [this](const std::string& t) { changes.push_back(t); }};
  ScopedSubscription onEnd_{field.OnEndEdit, [this](const std::string& t) { ended.push_back(t); }};
};

TEST_F(TextFieldTest, TypedTextIsPlainAndBoundedInCharacters) {
  field.SetMaxCharacters(6);
  h.TypeText("no");
  EXPECT_EQ(field.Text(), "") << "not focused";
  h.Tap(&field.GetNode());
  EXPECT_TRUE(In().TextInputOn());
  // The tab, the escape and the byte FF, which is never valid in UTF-8, are dropped; four
  // characters in five bytes remain.
  h.TypeText("Z\xC3\xBC\t\x1B" "ri\xFF");
  EXPECT_EQ(field.Text(), "Z\xC3\xBCri");
  // Four of the six characters are used, so "ch" fits and the exclamation marks are cut.
  h.TypeText("ch!!!");
  EXPECT_EQ(field.Text(), "Z\xC3\xBCrich") << "six characters, seven bytes";
  h.PressKey(engine::Key::Backspace);
  h.PressKey(engine::Key::Backspace);
  h.PressKey(engine::Key::Backspace);
  h.PressKey(engine::Key::Backspace);
  EXPECT_EQ(field.Text(), "Z\xC3\xBC");
  h.PressKey(engine::Key::Backspace);
  EXPECT_EQ(field.Text(), "Z") << "the two bytes of one character go together";
  h.PressKey(engine::Key::Enter);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(In().TextInputOn());
  EXPECT_EQ(ended, (std::vector<std::string>{"Z"}));
  // The first entry is the whole filtered burst, so the unfocused "no" reported nothing.
  EXPECT_EQ(changes.front(), "Z\xC3\xBCri");
}

TEST(PlainLineTest, TableOfCases) {
  // Some literals are split because a hex escape swallows every hex digit after it: "\x7F"
  // followed directly by b would read as one escape.
  const struct {
    const char* name;
    std::string text;
    // Counted in characters, not bytes: three euro signs of three bytes each, cut at 2, leave six
    // bytes.
    std::size_t max;
    std::string plain;
  } cases[] = {{"plain", "Ann Lee", 16, "Ann Lee"},
               {"line breaks and tabs", "a\nb\r\tc", 16, "abc"},
               {"delete and C1 controls", "a\x7F" "b\xC2\x9F" "c\xC2\xA0", 16, "abc\xC2\xA0"},
               {"line separator", "a\xE2\x80\xA8" "b", 16, "ab"},
               {"overlong and cut sequences", "a\xC0\xAF" "b\xE2\x82", 16, "ab"},
               {"cut at characters", "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 2, "\xE2\x82\xAC\xE2\x82\xAC"},
               {"tags are text", "<b>x</b>", 16, "<b>x</b>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlainLine(c.text, c.max), c.plain);
  }
  // One three-byte character plus two letters: five bytes, three characters.
  EXPECT_EQ(CharacterCount("\xE2\x82\xAC" "ab"), 3u);
}

TEST(FilteredLineTest, TheDigitFilterKeepsAsciiDigitsOnly) {
  // The digits from other scripts and the full-width one are digits in Unicode too, but lie
  // outside 0 to 9, so only the plain 7 and 2 survive in those rows.
  const struct {
    const char* name;
    std::string text;
    std::size_t max;
    std::string kept;
  } cases[] = {{"separators", "1.000 000", 9, "1000000"},
               {"signs and letters", "-12a3+", 9, "123"},
               {"other scripts' digits", "\xD9\xA1\xD9\xA2" "7", 9, "7"},
               {"full-width digits", "\xEF\xBC\x91" "2", 9, "2"},
               {"cut at the limit", "123456789012", 9, "123456789"},
               {"controls between", "4\n2\t", 9, "42"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FilteredLine(c.text, c.max, Digit), c.kept);
  }
}

// The name field selects on focus as the number field does when asked.
TEST_F(TextFieldTest, SelectingOnFocusLetsTheFirstCharacterReplaceTheName) {
  field.SetSelectOnFocus(true);
  field.SetText("Ann");
  h.Tap(&field.GetNode());
  EXPECT_TRUE(field.IsSelected());
  // Nothing is left of this input after filtering, so Ann must stay both in place and selected.
  h.TypeText("\x01");
  EXPECT_TRUE(field.IsSelected()) << "a control character typed replaces nothing";
  h.TypeText("Bo");
  EXPECT_FALSE(field.IsSelected());
  // The selection is replaced once for the burst: B does not stand alone and o does not overwrite
  // it.
  EXPECT_EQ(field.Text(), "Bo");
}

}  // namespace
}  // namespace freecell::ui
