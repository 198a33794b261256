#include "popups/hint/PopupHintNotify.h"

#include "content/SpriteManager.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/TextView.h"
#include "ui/Label.h"

namespace freecell::popups {

namespace {
constexpr Color kText{255, 255, 255, 255};
constexpr Vec2 kSize{960, 168};
constexpr float kLift = -0.12f;  // of the screen height from the centre: over the open table
constexpr float kFont = 46.0f;
}  // namespace

void PopupHintNotify::Build(PopupContext& context) {
  context_ = &context;
  engine::Node& n = GetNode();
  n.SetAnchors({0, 0.5f + kLift}, {1, 0.5f + kLift});
  n.SetSizeDelta({0, kSize.y});
  group_ = &n.Add<engine::OpacityGroup>(0.0f);
  group_->SetBlocksPointer(false);
  engine::Node* board = n.CreateChild("Board");
  board->SetSizeDelta(kSize);
  board_ = &board->Add<engine::ImageView>();
  text_ = &ui::AddCaption(board, "", ui::LabelStyle{kFont, kText, true});
  n.SetActive(false);
}

bool PopupHintNotify::IsShowing() const { return GetNode().ActiveSelf(); }
float PopupHintNotify::Opacity() const { return group_->Opacity(); }

void PopupHintNotify::ShowHint(int stepMove, const std::string& info) {
  info_ = info;
  isEmptySlot_ = (stepMove > 0 && info == kEmptySlotText) || stepMove == 0;
  group_->SetOpacity(0.0f);
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  if (content::SpriteManager* sprites = context_->Sprites) {
    board_->SetSprite(stepMove < 1 ? sprites->SprBoardHintNotifyNoMove() : sprites->SprBoardHintNotifyMoreMove());
  }
  text_->SetText(info);
  fadeIn_.Complete();
  fadeOut_.Kill();
  const float stay = isEmptySlot_ ? kStayLong : kStayShort;
  fadeIn_ = Tweens().Fade(group_, 1.0f, kFadeSeconds).SetEase(engine::Ease::OutCirc).OnComplete([this, stay] {
    fadeOut_ = Tweens()
                   .Fade(group_, 0.0f, kFadeSeconds)
                   .SetEase(engine::Ease::OutCirc)
                   .SetDelay(stay)
                   .OnComplete([this] { GetNode().SetActive(false); });
  });
}

}  // namespace freecell::popups
