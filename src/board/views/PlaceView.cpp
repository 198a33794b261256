/*
 * Builds the nodes of one place, then resizes them and plays its effects. Build has to run first,
 * because the other methods use the pointers it stores. The label and the particle emitter are
 * made for foundations alone, so they stay null on a free cell and are checked before use. The
 * glow and flash images start at alpha 0, invisible until an effect runs.
 */
#include "board/views/PlaceView.h"

#include <string>

#include "board/BoardContext.h"
#include "board/effects/PlaceGlow.h"
#include "board/views/DropTargets.h"
#include "content/SpriteManager.h"
#include "engine/scene/HitBox.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/TextView.h"
#include "engine/time/Tween.h"

namespace freecell::board {

using engine::ImageView;
using engine::Node;

namespace {
constexpr Color kPlaceColor{255, 255, 255, 150};  // empty places read as faint outlines
constexpr Color kLabelColor{255, 255, 255, 110};
constexpr Color kFlashColor{255, 236, 160, 255};  // a warm flash on the white glow
constexpr float kFlashSeconds = 0.35f;

// Gold sparks thrown out of the foundation as a card lands.
engine::ParticleSettings EntryBurst() {
  engine::ParticleSettings p;
  p.burst = 26;
  p.lifetime = 0.55f;
  p.lifetimeVariance = 0.15f;
  p.speed = 520.0f;
  p.speedVariance = 180.0f;
  p.gravity = {0.0f, -600.0f};
  p.drag = 1.5f;
  p.startSize = 22.0f;
  p.endSize = 4.0f;
  p.startColor = Color{255, 226, 120, 255};
  p.endColor = Color{255, 160, 40, 0};
  p.emitArea = {60.0f, 60.0f};
  return p;
}
}  // namespace

void PlaceView::Build(Vec2 cardSize) {
  Node& n = GetNode();
  n.SetTag(kind_ == Kind::Slot ? kTagSlot : kTagFoundation);
  n.SetSizeDelta(cardSize);
  Node* glow = n.CreateChild("Glow");
  glow->SetSizeDelta(GlowSizeFor(cardSize));
  // Without a sprite manager the image is still created, with a null sprite, so imgHint_ is valid
  // either way.
  imgHint_ = &glow->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui("HintFrame") : nullptr,
                                   kPlaceGlowColor.WithAlpha(0));
  Node* empty = n.CreateChild("Empty");
  empty->Stretch();
  empty->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui("SlotEmpty") : nullptr, kPlaceColor);
  if (kind_ == Kind::Foundation) {
    Node* label = n.CreateChild("Label");
    label->Stretch();
    // The font starts at the portrait size whatever cardSize is; Resize scales it to the card.
    txtLabel_ = &label->Add<engine::TextView>(kFoundationLabel, kLabelFontPotrait, kLabelColor);
    txtLabel_->SetBold(true);
  }
  content_ = n.CreateChild("Content");
  // The content node carries the same tag as the place itself.
  content_->SetTag(n.Tag());
  content_->SetSizeDelta(cardSize);
  Node* flash = n.CreateChild("Flash");
  flash->SetSizeDelta(GlowSizeFor(cardSize));
  flash_ = &flash->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui("GlowFrame") : nullptr,
                                  kFlashColor.WithAlpha(0));
  if (kind_ == Kind::Foundation) {
    Node* burst = n.CreateChild("FxEnter");
    burst->SetSizeDelta({0, 0});
    fxEnter_ = &burst->Add<engine::ParticleEmitter>(EntryBurst());
  }
  n.Add<engine::HitBox>(kLayerCard);
}

void PlaceView::Resize(Vec2 cardSize, bool portrait) {
  GetNode().SetSizeDelta(cardSize);
  // The font scales with card height: in portrait a height of 176 gives 100 and 88 gives 50; in
  // landscape 196 gives 60.
  if (txtLabel_) txtLabel_->SetFontSize(LabelFont(cardSize, portrait));
  if (fxEnter_) fxEnter_->GetNode().SetScale(portrait ? kBurstScalePotrait : kBurstScaleLandscape);
  content_->SetSizeDelta(cardSize);
  imgHint_->GetNode().SetSizeDelta(GlowSizeFor(cardSize));
  flash_->GetNode().SetSizeDelta(GlowSizeFor(cardSize));
  // Direct children of the content are resized too, as they keep their own size. Empty and Label
  // are absent here because Build stretched them.
  for (std::size_t i = 0; i < content_->ChildCount(); ++i) content_->Child(i)->SetSizeDelta(cardSize);
}

void PlaceView::ShowHintGlow() { PulseGlow(Tweens(), imgHint_); }

void PlaceView::ShowEffectEnterFoundation() {
  // A fade left from a previous card is killed first; otherwise it would go on lowering the alpha
  // of the new flash.
  Tweens().KillAll(&flash_->GetNode());
  flash_->SetColor(kFlashColor);
  flash_->GetNode().SetAsLastSibling();
  Tweens().Fade(flash_, 0.0f, kFlashSeconds).SetEase(engine::Ease::OutCirc);
  if (fxEnter_) {
    // Moved after the flash has been, so the emitter ends up as the last sibling.
    fxEnter_->GetNode().SetAsLastSibling();
    fxEnter_->Play();
  }
}

}  // namespace freecell::board
