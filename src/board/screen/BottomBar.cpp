#include "board/screen/BottomBar.h"

#include <algorithm>
#include <string>

#include "board/screen/BarStyle.h"
#include "content/SpriteManager.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "engine/scene/XButton.h"

namespace freecell::board {

using engine::ImageView;
using engine::TextView;

namespace {
constexpr Color kIconColor{240, 248, 240, 255};
constexpr Color kBadgeColor{220, 52, 52, 255};
constexpr float kButtonCaptionFont = 30.0f;
constexpr float kIconSize = 96.0f;
constexpr float kBadgeSize = 52.0f;
constexpr float kBadgeFont = 30.0f;
constexpr float kCaptionHeight = 40.0f;
constexpr float kIconShareOfBar = 0.5f;  // a low landscape bar shrinks its icons
constexpr float kCaptionShareOfBar = 0.22f;
constexpr int kItems = 5;
}  // namespace

void BottomBar::Build(engine::Node* root, content::SpriteManager* sprites, const Clicks& clicks) {
  rect_ = root->CreateChild("RectBottomBar");
  rect_->Add<ImageView>(nullptr, kBarColor);
  rect_->SetTouchable(true);  // a press between buttons is not a press on the table
  struct ButtonSpec {
    const char* name;
    const char* caption;
    const char* icon;
    engine::XButton** slot;
    const std::function<void()>* click;
  };
  const ButtonSpec specs[kItems] = {
      {"BtnUndo", "UNDO", "IconUndo", &btnUndo_, &clicks.Undo},
      {"BtnHint", "HINT", "IconHint", &btnHint_, &clicks.Hint},
      {"BtnSetting", "SETTINGS", "IconSettings", &btnSetting_, &clicks.Setting},
      {"BtnPlay", "PLAY", "IconPlay", &btnPlay_, &clicks.Play},
      {"BtnGoals", "GOALS", "IconGoals", &btnGoals_, &clicks.Goal},
  };
  for (int i = 0; i < kItems; ++i) {
    const ButtonSpec& entry = specs[i];
    engine::Node* b = rect_->CreateChild(entry.name);
    b->SetAnchors({static_cast<float>(i) / kItems, 0}, {static_cast<float>(i + 1) / kItems, 1});
    b->SetSizeDelta({0, 0});
    b->SetTouchable(true);
    auto& button = b->Add<engine::XButton>();
    engine::Node* icon = b->CreateChild("Icon");
    icon->SetAnchor({0.5f, 0.62f});
    icon->SetSizeDelta({kIconSize, kIconSize});
    auto& iconImage = icon->Add<ImageView>(sprites ? sprites->Ui(entry.icon) : nullptr, kIconColor);
    iconImage.SetFit(ImageView::Fit::PreserveAspect);
    engine::Node* caption = b->CreateChild("Caption");
    caption->SetAnchors({0, 0.04f}, {1, 0.04f});
    caption->SetPivot({0.5f, 0});
    caption->SetSizeDelta({0, kCaptionHeight});
    auto& text = caption->Add<TextView>(entry.caption, kButtonCaptionFont, kBarNumberColor);
    if (entry.slot == &btnPlay_) txtBtnPlay_ = &text;
    *entry.slot = &button;
    std::function<void()> click = *entry.click;
    button.AddListener([click](engine::XButton&) {
      if (click) click();
    });
    if (entry.slot == &btnGoals_) {
      objNotifyGoal_ = icon->CreateChild("NotifyGoal");
      objNotifyGoal_->SetAnchor({1, 1});
      objNotifyGoal_->SetSizeDelta({kBadgeSize, kBadgeSize});
      objNotifyGoal_->Add<ImageView>(sprites ? sprites->Ui("Coin") : nullptr, kBadgeColor);
      engine::Node* n = objNotifyGoal_->CreateChild("Count");
      n->Stretch();
      txtNotifyGoal_ = &n->Add<TextView>("0", kBadgeFont, kBarNumberColor);
      txtNotifyGoal_->SetBold(true);
      objNotifyGoal_->SetActive(false);
    }
  }
  blockBottom_ = rect_->CreateChild("BlockBottom");
  blockBottom_->Stretch();
  blockBottom_->SetTouchable(true);
  blockBottom_->SetActive(false);
}

void BottomBar::LayOut(float height) {
  rect_->SetAnchors({0, 0}, {1, 0});
  rect_->SetPivot({0.5f, 0});
  rect_->SetSizeDelta({0, height});
  const float icon = std::min(kIconSize, height * kIconShareOfBar);
  const float captionFont = std::min(kButtonCaptionFont, height * kCaptionShareOfBar);
  for (std::size_t i = 0; i < rect_->ChildCount(); ++i) {
    engine::Node* button = rect_->Child(i);
    if (engine::Node* n = button->Find("Icon")) n->SetSizeDelta({icon, icon});
    if (engine::Node* n = button->Find("Caption")) {
      n->SetSizeDelta({0, captionFont * kCaptionHeight / kButtonCaptionFont});
      n->Get<TextView>()->SetFontSize(captionFont);
    }
  }
}

void BottomBar::SetPlayCaption(const std::string& caption) { txtBtnPlay_->SetText(caption); }

void BottomBar::SetGoalsDone(int count) {
  objNotifyGoal_->SetActive(count > 0);
  txtNotifyGoal_->SetText(std::to_string(count));
}

void BottomBar::SetBlocked(bool isBlocked) { blockBottom_->SetActive(isBlocked); }

}  // namespace freecell::board
