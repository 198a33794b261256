#pragma once
// A field for one line of text: a tap focuses it (a caret blinks at the end
// and the platform's text input comes on, so a phone shows its keyboard);
// typed text is added up to the character limit, keeping only the
// characters its filter takes (control characters and broken UTF-8 never);
// Backspace removes the last character; Enter, a press elsewhere or the
// field going away ends the edit. A player's name takes any character, a
// number field (CreateNumber) digits only.
//
// With SetSelectOnFocus the whole text is selected when the field takes
// focus, and so is text the program puts in while it is focused: the next
// character typed replaces it and Backspace clears it (a field that always
// holds a number, "1" when cleared, can then still be typed over).

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Input.h"
#include "ui/Skin.h"

namespace freecell::engine {
class TextView;
}

namespace freecell::ui {

// Whether a field takes a character (one well-formed UTF-8 sequence that is
// no control character).
using CharacterFilter = bool (*)(std::string_view character);
bool AnyCharacter(std::string_view character);
bool Digit(std::string_view character);

// The characters of `text` that `filter` takes, without control characters
// and broken UTF-8, cut to `maxCharacters` characters.
std::string FilteredLine(const std::string& text, std::size_t maxCharacters, CharacterFilter filter);
// FilteredLine taking any character.
std::string PlainLine(const std::string& text, std::size_t maxCharacters);
// The number of characters (code points) of well-formed UTF-8 text.
std::size_t CharacterCount(const std::string& text);

class TextField final : public engine::Behaviour, public engine::PointerHandler {
 public:
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr std::size_t kDefaultMaxCharacters = 16;
  static constexpr std::size_t kMaxDigits = 9;  // whole numbers that fit an int

  static TextField& Create(engine::Node* parent, const std::string& name, const Skin& skin, Vec2 size,
                           float fontSize = 56.0f, CharacterFilter filter = AnyCharacter);
  // A field for a whole number: digits only, at most kMaxDigits of them.
  static TextField& CreateNumber(engine::Node* parent, const std::string& name, const Skin& skin, Vec2 size,
                                 float fontSize = 56.0f);

  const std::string& Text() const { return text_; }
  // Keeps what the field may hold of `text`; raises OnValueChanged when it changed.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  void SetMaxCharacters(std::size_t count);
  std::size_t MaxCharacters() const { return maxCharacters_; }
  void SetSelectOnFocus(bool select) { selectOnFocus_ = select; }
  bool IsSelected() const { return selected_; }

  bool IsFocused() const { return focused_; }
  void Focus();
  void Unfocus();
  bool CaretShown() const;

  // Every change of the text, typed or set.
  Event<const std::string&> OnValueChanged;
  // The edit ended (Enter, a press elsewhere, the field hidden).
  Event<const std::string&> OnEndEdit;

  void OnPointerClick(const engine::PointerEvent&) override { Focus(); }

 protected:
  void OnDisable() override { Unfocus(); }
  void Update(float deltaTime) override;

 private:
  // Puts in what the field takes of `text`, selected or not; raises the change when asked.
  void Change(const std::string& text, bool notify, bool select);
  void Show();
  void Type(const std::string& typed);
  void Key(engine::Key key);

  engine::TextView* view_ = nullptr;
  engine::Node* caret_ = nullptr;
  engine::Node* selection_ = nullptr;
  CharacterFilter filter_ = AnyCharacter;
  std::string text_;
  std::size_t maxCharacters_ = kDefaultMaxCharacters;
  bool focused_ = false;
  bool selectOnFocus_ = false;
  bool selected_ = false;
  float blink_ = 0.0f;
  ScopedSubscription typed_, keys_, pressed_;
};

}  // namespace freecell::ui
