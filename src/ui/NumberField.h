#pragma once
// A field for a whole number: a tap focuses it (a caret blinks at the end
// and the platform's text input comes on, so a phone shows its keyboard);
// typed digits are added up to the length limit, anything else is dropped;
// Backspace removes the last digit; Enter, a press elsewhere or the field
// going away ends the edit.
//
// With SetSelectOnFocus the whole text is selected when the field takes
// focus, and so is text the program puts in while it is focused: the next
// digit typed replaces it and Backspace clears it (a field that always holds
// a number, "1" when cleared, can then still be typed over).

#include <string>

#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Input.h"
#include "ui/Skin.h"

namespace freecell::engine {
class TextView;
}

namespace freecell::ui {

class NumberField final : public engine::Behaviour, public engine::PointerHandler {
 public:
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr int kDefaultMaxLength = 9;  // whole numbers that fit an int

  static NumberField& Create(engine::Node* parent, const std::string& name, const Skin& skin, Vec2 size,
                             float fontSize = 56.0f);

  const std::string& Text() const { return text_; }
  // Keeps the digits of `text` (up to the limit); raises OnValueChanged when
  // the text changed.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  void SetMaxLength(int length);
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
  std::string Digits(const std::string& text) const;
  // Puts the digits of `text` in, selected or not; raises the change when asked.
  void Change(const std::string& text, bool notify, bool select);
  void Show();
  void Type(const std::string& typed);
  void Key(engine::Key key);

  engine::TextView* view_ = nullptr;
  engine::Node* caret_ = nullptr;
  engine::Node* selection_ = nullptr;
  std::string text_;
  int maxLength_ = kDefaultMaxLength;
  bool focused_ = false;
  bool selectOnFocus_ = false;
  bool selected_ = false;
  float blink_ = 0.0f;
  ScopedSubscription typed_, keys_, pressed_;
};

}  // namespace freecell::ui
