/*
 * Shows a short notice over the board, which fades in, stays for a while, fades out and switches
 * itself off. Build must run first, since the other methods use the context and the opacity group
 * without checking them. ShowHint stores the areas to keep clear before ApplyOrientation picks a
 * layout and PlaceClear finds a height for it. The subscription to orientation changes lasts until
 * the fade-out is over.
 */
#include "popups/hint/PopupHintNotify.h"

#include <utility>

#include "board/orientation/OrientationDetectManager.h"
#include "content/SpriteManager.h"
#include "core/GameController.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextView.h"
#include "ui/Label.h"

namespace freecell::popups {

namespace {
constexpr Color kText{255, 255, 255, 255};
constexpr Vec2 kSize{960, 168};
// The board's centre, as a share of the screen's height from its bottom.
constexpr float kHeightPotrait = 0.3f;
constexpr float kHeightLandscape = 0.19f;
// Where it goes instead when the hinted card is in its way, tried in turn.
constexpr std::array<float, 2> kOtherHeightsPotrait{0.5f, 0.7f};
constexpr std::array<float, 2> kOtherHeightsLandscape{0.45f, 0.7f};
constexpr float kTextInset = 110.0f;  // clear of the board's rounded, decorated ends
constexpr float kFont = 46.0f;
}  // namespace

void PopupHintNotify::Build(PopupContext& context) {
  context_ = &context;
  engine::Node& n = GetNode();
  n.Stretch();
  group_ = &n.Add<engine::OpacityGroup>(0.0f);
  group_->SetBlocksPointer(false);
  BuildLayout(layouts_[0], true);
  BuildLayout(layouts_[1], false);
  n.SetActive(false);
}

void PopupHintNotify::BuildLayout(Layout& layout, bool portrait) {
  layout.Root = GetNode().CreateChild(portrait ? "Potrait" : "Landscape");
  const float height = portrait ? kHeightPotrait : kHeightLandscape;
  // Both anchors share one height, so the root spans the screen's width and gets its own height
  // from the size delta alone. PlaceClear later moves the notice by changing just these anchors.
  layout.Root->SetAnchors({0, height}, {1, height});
  layout.Root->SetSizeDelta({0, kSize.y});
  engine::Node* board = layout.Root->CreateChild("Board");
  board->SetSizeDelta(kSize);
  layout.Board = &board->Add<engine::ImageView>();
  layout.Text = &ui::AddCaption(board, "", ui::LabelStyle{kFont, kText, true});
  // The insets leave 960 - 2 * 110 = 740 units for the text, and longer text is shrunk to fit.
  layout.Text->GetNode().Stretch(kTextInset, 0, kTextInset, 0);
  layout.Text->SetShrinkToFit(true);
}

// Stays true during the fade-out, as the node is switched off only when that has ended.
bool PopupHintNotify::IsShowing() const { return GetNode().ActiveSelf(); }
float PopupHintNotify::Opacity() const { return group_->Opacity(); }

void PopupHintNotify::ApplyOrientation() {
  bool portrait = true;
  if (context_->Orientation != nullptr) {
    portrait = context_->Orientation->CurrentOrientation() == board::OrientationDetectManager::kScreenPortrait;
  } else if (GetScene() != nullptr) {
    portrait = GetScene()->Screen().IsPortrait();
  }
  layouts_[0].Root->SetActive(portrait);
  layouts_[1].Root->SetActive(!portrait);
  // Only the layout now visible is placed; the other gets its turn when a change of orientation
  // calls this again.
  PlaceClear(layouts_[portrait ? 0 : 1], portrait);
}

float PopupHintNotify::Height(const Layout& layout) const { return layout.Root->AnchorMin().y; }

void PopupHintNotify::PlaceClear(Layout& layout, bool portrait) {
  const float first = portrait ? kHeightPotrait : kHeightLandscape;
  const auto& others = portrait ? kOtherHeightsPotrait : kOtherHeightsLandscape;
  // The notice's box at a height, from the screen's box it is laid over.
  const Rect screen = GetNode().WorldBounds();
  const Vec2 scale = GetNode().WorldScale();
  // The areas are compared in world units, so the designed size is scaled first: at a scale of 0.5
  // the box is 480 by 84.
  const Vec2 size{kSize.x * scale.x, kSize.y * scale.y};
  const auto clearAt = [&](float height) {
    const Rect box = Rect::FromCenter({screen.Center().x, screen.y + height * screen.height}, size);
    for (const Rect& area : keepClear_) {
      if (box.Overlaps(area)) return false;
    }
    return true;
  };
  // The usual height also serves as the fallback when every other one is blocked. On a portrait
  // screen 1920 high at scale 1, the box at 0.3 covers 492 to 660; an area touching that sends it
  // to 0.5, covering 876 to 1044.
  float height = first;
  if (!clearAt(first)) {
    for (const float other : others) {
      if (clearAt(other)) {
        height = other;
        break;
      }
    }
  }
  layout.Root->SetAnchors({0, height}, {1, height});
}

void PopupHintNotify::ShowHint(int stepMove, const std::string& info, std::vector<Rect> keepClear) {
  info_ = info;
  keepClear_ = std::move(keepClear);
  // Zero steps count whatever the text says, while a positive number counts only with exactly the
  // empty slot text. The result selects the longer stay.
  isEmptySlot_ = (stepMove > 0 && info == kEmptySlotText) || stepMove == 0;
  group_->SetOpacity(0.0f);
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  if (context_->Controller != nullptr) {
    orientation_ = ScopedSubscription(context_->Controller->OnOrientationChange, [this](Orientation) { ApplyOrientation(); });
  }
  ApplyOrientation();
  content::SpriteManager* sprites = context_->Sprites;
  for (Layout& l : layouts_) {
    if (sprites != nullptr) {
      l.Board->SetSprite(stepMove < 1 ? sprites->SprBoardHintNotifyNoMove() : sprites->SprBoardHintNotifyMoreMove());
    }
    l.Text->SetText(info);
  }
  fadeIn_.Complete();
  // Killed after the fade-in is completed, because the fade-in's callback is what starts a
  // fade-out, and one left over would hide the new notice too early.
  fadeOut_.Kill();
  const float stay = isEmptySlot_ ? kStayLong : kStayShort;
  fadeIn_ = Tweens().Fade(group_, 1.0f, kFadeSeconds).SetEase(engine::Ease::OutCirc).OnComplete([this, stay] {
    fadeOut_ = Tweens()
                   .Fade(group_, 0.0f, kFadeSeconds)
                   .SetEase(engine::Ease::OutCirc)
                   .SetDelay(stay)
                   .OnComplete([this] {
                     orientation_.Reset();
                     GetNode().SetActive(false);
                   });
  });
}

}  // namespace freecell::popups
