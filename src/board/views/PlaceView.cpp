#include "board/views/PlaceView.h"

#include <string>

#include "board/BoardContext.h"
#include "board/effects/PlaceGlow.h"
#include "board/views/DropTargets.h"
#include "content/SpriteManager.h"
#include "engine/scene/HitBox.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace freecell::board {

using engine::ImageView;
using engine::Node;

namespace {
constexpr Color kPlaceColor{255, 255, 255, 150};  // empty places read as faint outlines
constexpr Color kFlashColor{255, 250, 210, 255};
constexpr float kFlashSeconds = 0.35f;
}  // namespace

void PlaceView::Build(Vec2 cardSize) {
  Node& n = GetNode();
  n.SetTag(kind_ == Kind::Slot ? kTagSlot : kTagFoundation);
  n.SetSizeDelta(cardSize);
  Node* glow = n.CreateChild("Glow");
  glow->SetSizeDelta(cardSize + Vec2{kPlaceGlowGrow, kPlaceGlowGrow});
  imgHint_ = &glow->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui("HintFrame") : nullptr,
                                   kPlaceGlowColor.WithAlpha(0));
  Node* empty = n.CreateChild("Empty");
  empty->Stretch();
  const std::string picture = kind_ == Kind::Slot ? "SlotEmpty" : "SlotFoundation" + std::to_string(id_);
  empty->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui(picture) : nullptr, kPlaceColor);
  content_ = n.CreateChild("Content");
  content_->SetTag(n.Tag());
  content_->SetSizeDelta(cardSize);
  Node* flash = n.CreateChild("Flash");
  flash->SetSizeDelta(cardSize + Vec2{kPlaceGlowGrow, kPlaceGlowGrow});
  flash_ = &flash->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui("HintFrame") : nullptr,
                                  kFlashColor.WithAlpha(0));
  n.Add<engine::HitBox>(kLayerCard);
}

void PlaceView::Resize(Vec2 cardSize) {
  GetNode().SetSizeDelta(cardSize);
  content_->SetSizeDelta(cardSize);
  imgHint_->GetNode().SetSizeDelta(cardSize + Vec2{kPlaceGlowGrow, kPlaceGlowGrow});
  flash_->GetNode().SetSizeDelta(cardSize + Vec2{kPlaceGlowGrow, kPlaceGlowGrow});
  for (std::size_t i = 0; i < content_->ChildCount(); ++i) content_->Child(i)->SetSizeDelta(cardSize);
}

void PlaceView::ShowHintGlow() { PulseGlow(Tweens(), imgHint_); }

void PlaceView::ShowEffectEnterFoundation() {
  Tweens().KillAll(&flash_->GetNode());
  flash_->SetColor(kFlashColor);
  flash_->GetNode().SetAsLastSibling();
  Tweens().Fade(flash_, 0.0f, kFlashSeconds).SetEase(engine::Ease::OutCirc);
}

}  // namespace freecell::board
