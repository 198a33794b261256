#pragma once
// A field for a line of plain text (a player's name): a tap focuses it (a
// caret blinks at the end and the platform's text input comes on); typed
// text is added up to the character limit, control characters and broken
// UTF-8 are dropped; Backspace removes the last character; Enter, a press
// elsewhere or the field going away ends the edit.

#include <cstddef>
#include <string>

#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Input.h"
#include "ui/Skin.h"

namespace freecell::engine {
class TextView;
}

namespace freecell::ui {

// `text` with control characters and broken UTF-8 removed, cut to `maxCharacters` characters.
std::string PlainLine(const std::string& text, std::size_t maxCharacters);
// The number of characters (code points) of well-formed UTF-8 text.
std::size_t CharacterCount(const std::string& text);

class TextField final : public engine::Behaviour, public engine::PointerHandler {
 public:
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr std::size_t kDefaultMaxCharacters = 16;

  static TextField& Create(engine::Node* parent, const std::string& name, const Skin& skin, Vec2 size,
                           float fontSize = 56.0f);

  const std::string& Text() const { return text_; }
  // Keeps what the field may hold of `text`; raises OnValueChanged when it changed.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  void SetMaxCharacters(std::size_t count);
  std::size_t MaxCharacters() const { return maxCharacters_; }

  bool IsFocused() const { return focused_; }
  void Focus();
  void Unfocus();
  bool CaretShown() const;

  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;

  void OnPointerClick(const engine::PointerEvent&) override { Focus(); }

 protected:
  void OnDisable() override { Unfocus(); }
  void Update(float deltaTime) override;

 private:
  void Change(const std::string& text, bool notify);
  void Show();
  void Key(engine::Key key);

  engine::TextView* view_ = nullptr;
  engine::Node* caret_ = nullptr;
  std::string text_;
  std::size_t maxCharacters_ = kDefaultMaxCharacters;
  bool focused_ = false;
  float blink_ = 0.0f;
  ScopedSubscription typed_, keys_, pressed_;
};

}  // namespace freecell::ui
