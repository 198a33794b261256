/*
 * Builds and sizes the bottom bar, a row of five equal buttons with a blocking sheet over them.
 * Build creates the nodes and stores pointers to the buttons, the play caption, the goals badge
 * and the sheet; LayOut and the setters use those pointers unchecked, so Build has to come first.
 * LayOut may run again at any height, since it works from the constants and not from the previous
 * sizes.
 */
#include "board/screen/BottomBar.h"

#include <algorithm>
#include <string>

#include "board/screen/BarStyle.h"
#include "content/SpriteManager.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "engine/scene/XButton.h"
#include "ui/Badge.h"
#include "ui/GameSkin.h"
#include "ui/IconButton.h"

namespace freecell::board {

using engine::ImageView;
using engine::TextView;

namespace {
constexpr Color kIconColor{240, 248, 240, 255};
constexpr float kButtonCaptionFont = 30.0f;
constexpr float kIconSize = 96.0f;
constexpr float kBadgeSize = 52.0f;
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
  // The order here is the order on screen from left to right. Each row points at the member that
  // receives its button, and the loop below also uses that address to recognise Play and Goals.
  const ButtonSpec specs[kItems] = {
      {"BtnUndo", "UNDO", "IconUndo", &btnUndo_, &clicks.Undo},
      {"BtnHint", "HINT", "IconHint", &btnHint_, &clicks.Hint},
      {"BtnSetting", "SETTINGS", "IconSettings", &btnSetting_, &clicks.Setting},
      {"BtnPlay", "PLAY", "IconPlay", &btnPlay_, &clicks.Play},
      {"BtnGoals", "GOALS", "IconGoals", &btnGoals_, &clicks.Goal},
  };
  ui::IconButtonStyle style;
  style.IconSize = kIconSize;
  style.FontSize = kButtonCaptionFont;
  style.CaptionHeight = kCaptionHeight;
  style.IconColor = kIconColor;
  style.Ink = kBarNumberColor;
  for (int i = 0; i < kItems; ++i) {
    const ButtonSpec& entry = specs[i];
    ui::IconButton& button = ui::IconButton::Create(rect_, entry.name, sprites ? sprites->Ui(entry.icon) : nullptr,
                                                    entry.caption, {0, 0}, style);
    engine::Node* b = &button.GetNode();
    // Each button spans one fifth of the bar through its anchors: i = 2 runs from 0.4 to 0.6 of
    // the width. With a zero size delta it follows the bar's size without further work.
    b->SetAnchors({static_cast<float>(i) / kItems, 0}, {static_cast<float>(i + 1) / kItems, 1});
    b->SetSizeDelta({0, 0});
    if (entry.slot == &btnPlay_) txtBtnPlay_ = button.CaptionText();
    *entry.slot = &button;
    // The function is copied into the listener because `clicks` belongs to the caller and `specs`
    // ends with this call. An empty click makes the button do nothing.
    std::function<void()> click = *entry.click;
    button.AddListener([click](engine::XButton&) {
      if (click) click();
    });
    if (entry.slot == &btnGoals_) {
      // The badge hangs on the icon's node, so it stays at the icon's top right corner when LayOut
      // resizes the icon.
      goalsDone_ = &ui::Badge::Create(&button.Icon().GetNode(), "NotifyGoal", ui::GameSkin(sprites), kBadgeSize);
      goalsDone_->GetNode().SetAnchor({1, 1});
      objNotifyGoal_ = &goalsDone_->GetNode();
    }
  }
  // Created after the buttons so that it lies over them. It starts inactive, since an active
  // touchable sheet would take their presses.
  blockBottom_ = rect_->CreateChild("BlockBottom");
  blockBottom_->Stretch();
  blockBottom_->SetTouchable(true);
  blockBottom_->SetActive(false);
}

void BottomBar::LayOut(float height) {
  rect_->SetAnchors({0, 0}, {1, 0});
  rect_->SetPivot({0.5f, 0});
  rect_->SetSizeDelta({0, height});
  // A bar 120 high gets icons of 60 and captions of 26.4; at 200 both reach their caps of 96 and
  // 30.
  const float icon = std::min(kIconSize, height * kIconShareOfBar);
  const float captionFont = std::min(kButtonCaptionFont, height * kCaptionShareOfBar);
  // The blocking sheet is a child of the bar too; the null checks pass over it because it has no
  // icon or caption.
  for (std::size_t i = 0; i < rect_->ChildCount(); ++i) {
    engine::Node* button = rect_->Child(i);
    if (engine::Node* n = button->Find("Icon")) n->SetSizeDelta({icon, icon});
    if (engine::Node* n = button->Find("Caption")) {
      // The caption box keeps its 40 to 30 ratio to the font, so a font of 26.4 gets a box 35.2
      // high.
      n->SetSizeDelta({0, captionFont * kCaptionHeight / kButtonCaptionFont});
      n->Get<TextView>()->SetFontSize(captionFont);
    }
  }
}

void BottomBar::SetPlayCaption(const std::string& caption) { txtBtnPlay_->SetText(caption); }

void BottomBar::SetGoalsDone(int count) { goalsDone_->SetCount(std::max(0, count)); }

void BottomBar::SetBlocked(bool isBlocked) { blockBottom_->SetActive(isBlocked); }

}  // namespace freecell::board
