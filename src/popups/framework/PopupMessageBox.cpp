/*
 * Builds one panel with a growing pool of buttons at awake, then refills the title, the text and
 * the buttons from the arguments at each show. Boxes on screen are counted in one variable shared
 * by all boxes, and a flag in each box records whether it is in that count, so hiding and leaving
 * the tree can both give it back without taking it twice. OnCustomAwake must run before
 * OnCustomShow, which writes to the panel and the text made there.
 */
#include "popups/framework/PopupMessageBox.h"

#include "base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "popups/framework/PopupManager.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace freecell::popups {

namespace {

int shown = 0;

constexpr Vec2 kPanelSize{900, 620};
constexpr Vec2 kButtonSize{300, 120};
constexpr float kButtonGap = 40.0f;
constexpr float kButtonRow = -200.0f;
constexpr float kContentFont = 44.0f;

}  // namespace

int PopupMessageBox::ShownCount() { return shown; }

void PopupMessageBox::OnCustomAwake() {
  const ui::Skin& skin = Context().Skin;
  panel_ = &ui::Panel::Create(Board(), "Panel", skin, kPanelSize);
  engine::Node* text = panel_->GetNode().CreateChild("Content");
  text->Stretch(60, 280, 60, 150);
  content_ = &text->Add<engine::TextView>("", kContentFont, skin.Ink);
  content_->SetWrap(true);
  ButtonAt(0);
}

// Grows the pool until the index exists. Buttons are not removed again: Arrange switches the spare
// ones off, and a later show with more options takes them back.
ui::Button& PopupMessageBox::ButtonAt(std::size_t index) {
  while (buttons_.size() <= index) {
    buttons_.push_back(&ui::Button::Create(&panel_->GetNode(), "Button" + std::to_string(buttons_.size()),
                                           Context().Skin, ui::ButtonKind::Primary, "OK", kButtonSize));
  }
  return *buttons_[index];
}

// Centres the row on x = 0. With a pitch of 300 + 40 = 340, two buttons sit at -170 and 170, three
// at -340, 0 and 340. The count is unsigned and must be at least 1, which both calls ensure.
void PopupMessageBox::Arrange(std::size_t count) {
  const float pitch = kButtonSize.x + kButtonGap;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    engine::Node& node = buttons_[i]->GetNode();
    node.SetActive(i < count);
    node.SetPosition({(static_cast<float>(i) - (count - 1) / 2.0f) * pitch, kButtonRow});
  }
}

void PopupMessageBox::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  const std::string* title = PopupArg<std::string>(data, 0);
  const MessageContent* content = PopupArg<MessageContent>(data, 1);
  const auto* options = PopupArg<std::vector<ButtonOption>>(data, 2);
  // A wrong call is logged, but the box still opens, with empty text for what is missing.
  if (title == nullptr || content == nullptr) Log::Error("MessageBox expects [title, content, options]");
  panel_->SetTitle(title ? *title : "");
  content_->SetText(content ? content->Content : "");
  if (options != nullptr && !options->empty()) {
    for (std::size_t i = 0; i < options->size(); ++i) {
      const ButtonOption& option = (*options)[i];
      ui::Button& button = ButtonAt(i);
      button.SetText(option.ButtonName);
      button.SetTextColor(option.ButtonNameColor);
      button.SetColor(option.ButtonBackgroundColor);
      // The button may carry the listener of an earlier show; left in place, one click would run
      // both actions.
      button.RemoveAllListeners();
      // The action is copied into the listener, so a click does not depend on the options still
      // being alive.
      button.AddListener([this, action = option.ButtonOnClick](engine::XButton&) {
        if (!action) {
          Log::Warning("Not found event for button");
          return;
        }
        RunGuarded(action);
      });
    }
    Arrange(options->size());
  } else {
    ui::Button& ok = ButtonAt(0);
    ok.SetText(content ? content->contentPositiveButton : MessageContent{}.contentPositiveButton);
    ok.SetTextColor(Color::Black());
    ok.SetColor(Color::White());
    ok.RemoveAllListeners();
    ok.AddListener([this](engine::XButton&) { RunGuarded([this] { Context().Manager->HidePopup(); }); });
    Arrange(1);
  }
  // Showing a box that is already counted must not count it again.
  if (!counted_) ++shown;
  counted_ = true;
  PlayShow();
}

void PopupMessageBox::OnCustomHide() {
  Uncount();
  GetNode().SetActive(false);
}

void PopupMessageBox::OnExitTree() { Uncount(); }

void PopupMessageBox::Uncount() {
  if (counted_) --shown;
  counted_ = false;
}

}  // namespace freecell::popups
