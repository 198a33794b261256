/*
 * Builds and drives a panel with one text label for the player's win streak. Build creates it
 * hidden and keeps the pointers that the other methods use unchecked, so it must run first. Show
 * refreshes text, place and size on each call and lets the streak decide visibility.
 */
#include "cinematics/WinStreakBoard.h"

#include "content/SpriteManager.h"
#include "base/Color.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"

namespace freecell::cinematics {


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
  // The label follows the panel's size, so Show resizes only the panel; shrinking the text keeps a
  // long number inside.
  label->Stretch();
  txtWinStreak_ = &label->Add<engine::TextView>("", kFontSize, kTextColor);
  txtWinStreak_->SetBold(true);
  txtWinStreak_->SetShrinkToFit(true);
  gameObjStreakBoard_->SetActive(false);
}

void WinStreakBoard::Show(int winStreak, Vec2 position, Vec2 size) {
  gameObjStreakBoard_->SetActive(IsShownFor(winStreak));
  // Set even while the board stays hidden, so Text() after a streak of 0 is "0 Win Streaks".
  txtWinStreak_->SetText(TextFor(winStreak));
  gameObjStreakBoard_->SetPosition(position);
  gameObjStreakBoard_->SetSizeDelta(size);
}

void WinStreakBoard::Hide() { gameObjStreakBoard_->SetActive(false); }

bool WinStreakBoard::IsShown() const { return gameObjStreakBoard_->ActiveSelf(); }

const std::string& WinStreakBoard::Text() const { return txtWinStreak_->Text(); }

}  // namespace freecell::cinematics
