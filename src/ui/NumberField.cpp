/*
 * Runs a digits-only input field: Create builds the node with its selection tint, caption and
 * caret, and fills the pointers the other methods dereference. Text from the program, the keyboard
 * and Backspace goes through Change, which filters it, stores it, redraws and then raises the
 * event. Focus opens subscriptions that route input to Type, Key and Unfocus, and Unfocus closes
 * them. Update blinks the caret while the field has focus.
 */
#include "ui/NumberField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "engine/time/FrameLoop.h"
#include "ui/Label.h"

namespace freecell::ui {

namespace {
constexpr float kCaretWidth = 5.0f;
constexpr float kCaretGap = 6.0f;       // between the last digit and the caret
constexpr float kCaretHeightShare = 0.9f;  // of the font size
constexpr float kSelectionPad = 8.0f;      // around the selected digits
constexpr std::uint8_t kSelectionAlpha = 70;
}  // namespace

NumberField& NumberField::Create(engine::Node* parent, const std::string& name, const Skin& skin,
                                 Vec2 size, float fontSize) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta(size);
  node->SetTouchable(true);
  AddPicture(*node, skin.Field, true).SetBorderScale(skin.SliceScale);
  NumberField& field = node->Add<NumberField>();
  field.SetWantsUpdate(true);
  // Behind the digits: the selection's tint.
  field.selection_ = node->CreateChild("Selection");
  field.selection_->SetSizeDelta({0, fontSize + kSelectionPad});
  field.selection_->Add<engine::ImageView>(nullptr, skin.Caret.WithAlpha(kSelectionAlpha));
  field.selection_->SetActive(false);
  field.view_ = &AddCaption(node, "", LabelStyle{fontSize, skin.FieldInk, true});
  field.caret_ = node->CreateChild("Caret");
  field.caret_->SetSizeDelta({kCaretWidth, fontSize * kCaretHeightShare});
  field.caret_->Add<engine::ImageView>(nullptr, skin.Caret);
  field.caret_->SetActive(false);
  return field;
}

// The limit counts digits kept, not characters read: with a limit of 3, "1a234" gives "123".
// Leading zeros stay.
std::string NumberField::Digits(const std::string& text) const {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9' && static_cast<int>(digits.size()) < maxLength_) digits.push_back(c);
  }
  return digits;
}

void NumberField::SetText(const std::string& text) { Change(text, true, focused_ && selectOnFocus_); }

void NumberField::SetTextWithoutNotify(const std::string& text) { Change(text, false, focused_ && selectOnFocus_); }

void NumberField::Change(const std::string& text, bool notify, bool select) {
  // SetMaxLength passes text_ itself, so `text` can be the very string overwritten next; the
  // comparison below needs this copy.
  const std::string before = text_;
  text_ = Digits(text);
  selected_ = select && !text_.empty();
  Show();
  if (notify && text_ != before) OnValueChanged.Raise(text_);
}

void NumberField::SetMaxLength(int length) {
  maxLength_ = std::max(1, length);
  SetText(text_);
}

void NumberField::Show() {
  view_->SetText(text_);
  blink_ = 0.0f;  // the caret shows right after a change
  selection_->SetActive(selected_);
  // Measured after the view got the new text, so the tint fits it; the height stays as Create set
  // it.
  if (selected_) selection_->SetSizeDelta({view_->PreferredSize().x + kSelectionPad, selection_->SizeDelta().y});
}

void NumberField::Focus() {
  if (focused_ || !IsActiveAndEnabled()) return;
  focused_ = true;
  blink_ = 0.0f;
  if (selectOnFocus_) {
    selected_ = !text_.empty();
    Show();
  }
  engine::Input& input = GetInput();
  typed_ = ScopedSubscription(input.OnText, [this](const std::string& t) { Type(t); });
  keys_ = ScopedSubscription(input.OnKey, [this](engine::Key k) { Key(k); });
  pressed_ = ScopedSubscription(input.OnAnyPointerDown, [this](const engine::PointerEvent& e) {
    if (e.target != &GetNode()) Unfocus();
  });
  input.SetTextInput(true);
}

void NumberField::Unfocus() {
  if (!focused_) return;
  // Cleared before anything else, so an OnEndEdit handler that hides the field, and so brings
  // OnDisable back here, stops at the check above.
  focused_ = false;
  if (selected_) {
    selected_ = false;
    Show();
  }
  typed_.Reset();
  keys_.Reset();
  pressed_.Reset();
  caret_->SetActive(false);
  if (Loop() != nullptr) GetInput().SetTextInput(false);
  OnEndEdit.Raise(text_);
}

// Typing over a selection replaces it; what the player typed is never selected.
void NumberField::Type(const std::string& typed) {
  // Without this check, typing "a" over a selected "12" would pass "a" to Change and empty the
  // field.
  if (Digits(typed).empty()) return;
  Change(selected_ ? typed : text_ + typed, true, false);
}

void NumberField::Key(engine::Key key) {
  if (key == engine::Key::Backspace && !text_.empty()) {
    Change(selected_ ? std::string() : text_.substr(0, text_.size() - 1), true, false);
  }
  if (key == engine::Key::Enter) Unfocus();
}

bool NumberField::CaretShown() const { return caret_->ActiveSelf(); }

void NumberField::Update(float deltaTime) {
  if (!focused_) return;
  blink_ += deltaTime;
  const float phase = std::fmod(blink_, 2 * kBlinkSeconds);
  const bool on = phase < kBlinkSeconds;
  caret_->SetActive(on);
  // Asks for a frame at the next switch of the caret: at blink_ 1.3 the phase is 0.3, the caret is
  // on, and 0.2 seconds remain.
  if (engine::FrameLoop* loop = Loop()) loop->RequestFrameAfter(kBlinkSeconds - std::fmod(phase, kBlinkSeconds));
  if (on) {
    const float width = text_.empty() ? 0.0f : view_->PreferredSize().x;
    // x = 0 counts as the middle of the text: 100 units of text put the caret's centre at 50 + 6 +
    // 2.5 = 58.5.
    caret_->SetPosition({width / 2 + kCaretGap + kCaretWidth / 2, 0});
  }
}

}  // namespace freecell::ui
