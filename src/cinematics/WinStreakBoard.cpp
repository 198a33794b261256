#include "cinematics/WinStreakBoard.h"

#include "content/SpriteManager.h"
#include "engine/Color.h"
#include "engine/ImageView.h"
#include "engine/Node.h"
#include "engine/TextView.h"

namespace freecell::cinematics {

using engine::Color;

namespace {
constexpr float kFontSize = 56.0f;
constexpr float kPanelBorderScale = 0.5f;  // the panel's 64-pixel corners at 32 units
constexpr Color kPanelColor{40, 26, 12, 215};
constexpr Color kTextColor{255, 226, 120, 255};
}  // namespace

void WinStreakBoard::Build(engine::Node* parent, content::SpriteManager* sprites) {
  gameObjStreakBoard_ = parent->CreateChild("StreakBoard");
  auto& panel = gameObjStreakBoard_->Add<engine::ImageView>(sprites ? sprites->Ui("Panel") : nullptr, kPanelColor);
  panel.SetType(engine::ImageView::Type::Sliced);
  panel.SetBorderScale(kPanelBorderScale);
  engine::Node* label = gameObjStreakBoard_->CreateChild("TxtWinStreak");
  label->Stretch();
  txtWinStreak_ = &label->Add<engine::TextView>("", kFontSize, kTextColor);
  txtWinStreak_->SetBold(true);
  txtWinStreak_->SetShrinkToFit(true);
  gameObjStreakBoard_->SetActive(false);
}

void WinStreakBoard::Show(int winStreak, engine::Vec2 position, engine::Vec2 size) {
  gameObjStreakBoard_->SetActive(IsShownFor(winStreak));
  txtWinStreak_->SetText(TextFor(winStreak));
  gameObjStreakBoard_->SetPosition(position);
  gameObjStreakBoard_->SetSizeDelta(size);
}

void WinStreakBoard::Hide() { gameObjStreakBoard_->SetActive(false); }

bool WinStreakBoard::IsShown() const { return gameObjStreakBoard_->ActiveSelf(); }

const std::string& WinStreakBoard::Text() const { return txtWinStreak_->Text(); }

}  // namespace freecell::cinematics
