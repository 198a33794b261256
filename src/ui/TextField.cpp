/*
 * Runs a one-line text field over UTF-8 bytes, with helpers that split text into whole characters
 * and drop what is broken, a control character or refused by the filter. Change is the one path by
 * which text_ gets new content: it refilters the whole string, redraws, then raises OnValueChanged
 * if asked. Focus subscribes Type, Key and the outside-press check to the input, and Unfocus
 * releases them and raises OnEndEdit. Since text_ has passed the filter, Key can step back over
 * continuation bytes to find the last character.
 */
#include "ui/TextField.h"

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
constexpr float kCaretGap = 6.0f;          // between the last character and the caret
constexpr float kCaretHeightShare = 0.9f;  // of the font size
constexpr float kSelectionPad = 8.0f;      // around the selected text
constexpr std::uint8_t kSelectionAlpha = 70;

// The length of the well-formed UTF-8 sequence at `text[i]`, or 0.
std::size_t SequenceAt(const std::string& text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The lead byte's top bits give the length: 0x41 is 1, 0xC3 is 2, 0xE2 is 3, 0xF0 is 4. A
  // continuation byte such as 0xA9 matches none and gives 0.
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // Also keeps the loop below from reading past the end when a sequence is cut off.
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  if (length == 2 && lead < 0xC2) return 0;  // overlong
  return length;
}

// Expects `length` from SequenceAt, which guarantees that the bytes read here exist.
bool IsControl(const std::string& text, std::size_t i, std::size_t length) {
  const auto first = static_cast<unsigned char>(text[i]);
  if (length == 1) return first < 0x20 || first == 0x7F;
  // C1 controls U+0080..U+009F, and the line and paragraph separators.
  if (length == 2) return first == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
  return length == 3 && text.compare(i, 2, "\xE2\x80") == 0 &&
         (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9);
}

}  // namespace

bool AnyCharacter(std::string_view) { return true; }

bool Digit(std::string_view character) { return character.size() == 1 && character[0] >= '0' && character[0] <= '9'; }

std::string FilteredLine(const std::string& text, std::size_t maxCharacters, CharacterFilter filter) {
  std::string kept;
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size() && count < maxCharacters;) {
    const std::size_t length = SequenceAt(text, i);
    if (length == 0) {
      // Skips one byte only, so a good character right after a broken one survives: 0xE2 followed
      // by "a" keeps the "a".
      ++i;
      continue;
    }
    // Refused characters do not count toward the limit, and the filter sees whole characters that
    // are not controls.
    if (!IsControl(text, i, length) && filter(std::string_view(text).substr(i, length))) {
      kept.append(text, i, length);
      ++count;
    }
    i += length;
  }
  return kept;
}

std::string PlainLine(const std::string& text, std::size_t maxCharacters) {
  return FilteredLine(text, maxCharacters, AnyCharacter);
}

// Counts the bytes that start a character: "é" is 0xC3 0xA9, and the second is a continuation
// byte, so the result is 1.
std::size_t CharacterCount(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TextField& TextField::Create(engine::Node* parent, const std::string& name, const Skin& skin, Vec2 size,
                             float fontSize, CharacterFilter filter) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta(size);
  node->SetTouchable(true);
  AddPicture(*node, skin.Field, true).SetBorderScale(skin.SliceScale);
  TextField& field = node->Add<TextField>();
  field.SetWantsUpdate(true);
  field.filter_ = filter;
  // Behind the text: the selection's tint.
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

TextField& TextField::CreateNumber(engine::Node* parent, const std::string& name, const Skin& skin, Vec2 size,
                                   float fontSize) {
  TextField& field = Create(parent, name, skin, size, fontSize, Digit);
  // Set directly: the field is still empty, so there is nothing to cut and no change to raise.
  field.maxCharacters_ = kMaxDigits;
  return field;
}

void TextField::SetText(const std::string& text) { Change(text, true, focused_ && selectOnFocus_); }

void TextField::SetTextWithoutNotify(const std::string& text) { Change(text, false, focused_ && selectOnFocus_); }

void TextField::SetMaxCharacters(std::size_t count) {
  maxCharacters_ = std::max<std::size_t>(1, count);
  // Cuts the present text to the new limit; a cut raises OnValueChanged, and on a focused field
  // with select-on-focus the text ends up selected.
  SetText(text_);
}

void TextField::Change(const std::string& text, bool notify, bool select) {
  const std::string before = text_;
  text_ = FilteredLine(text, maxCharacters_, filter_);
  selected_ = select && !text_.empty();
  Show();
  // Raised last, so a handler reading Text() or IsSelected() finds the new state already in place.
  if (notify && text_ != before) OnValueChanged.Raise(text_);
}

// The text goes to the view as it is: a name like "<color=#F00>" shows its
// brackets instead of turning into a tag.
void TextField::Show() {
  view_->SetRichText(false);
  view_->SetText(text_);
  blink_ = 0.0f;  // the caret shows right after a change
  selection_->SetActive(selected_);
  if (selected_) selection_->SetSizeDelta({view_->PreferredSize().x + kSelectionPad, selection_->SizeDelta().y});
}

void TextField::Focus() {
  // A second tap on a focused field stops here and leaves the selection and caret as they are.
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

void TextField::Unfocus() {
  if (!focused_) return;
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

// Typing over a selection replaces it; what the player typed is never
// selected. Nothing the field takes typed: nothing changes.
void TextField::Type(const std::string& typed) {
  // Checked apart from Change: a refused character typed over a selection would otherwise replace
  // the text with nothing.
  if (FilteredLine(typed, maxCharacters_, filter_).empty()) return;
  Change(selected_ ? typed : text_ + typed, true, false);
}

void TextField::Key(engine::Key key) {
  if (key == engine::Key::Backspace && !text_.empty()) {
    // Finds the first byte of the last character: in "aé", bytes 0x61 0xC3 0xA9, cut goes from 2
    // to 1 and "a" remains.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    Change(selected_ ? std::string() : text_.substr(0, cut), true, false);
  }
  if (key == engine::Key::Enter) Unfocus();
}

bool TextField::CaretShown() const { return caret_->ActiveSelf(); }

void TextField::Update(float deltaTime) {
  if (!focused_) return;
  blink_ += deltaTime;
  const float phase = std::fmod(blink_, 2 * kBlinkSeconds);
  const bool on = phase < kBlinkSeconds;
  caret_->SetActive(on);
  // The blink needs a frame only when the caret switches: at blink_ 0.8 the phase is 0.8, the
  // caret is off, and the next frame is due in 0.2 seconds.
  if (engine::FrameLoop* loop = Loop()) loop->RequestFrameAfter(kBlinkSeconds - std::fmod(phase, kBlinkSeconds));
  if (on) {
    const float width = text_.empty() ? 0.0f : view_->PreferredSize().x;
    caret_->SetPosition({width / 2 + kCaretGap + kCaretWidth / 2, 0});
  }
}

}  // namespace freecell::ui
