// Column, free-cell and foundation views.
#include <string>

#include "board/BoardContext.h"
#include "board/BoardViews.h"
#include "board/GamePlayUI.h"
#include "board/LayoutMath.h"
#include "board/PoolManager.h"
#include "content/SpriteManager.h"
#include "core/GameController.h"
#include "engine/HitBox.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/TextView.h"
#include "engine/Tween.h"

namespace freecell::board {

using engine::ImageView;
using engine::Node;

namespace {
constexpr Color kPlaceColor{255, 255, 255, 150};  // empty places read as faint outlines
constexpr Color kGlowColor{255, 236, 140, 255};
constexpr Color kFlashColor{255, 250, 210, 255};
constexpr float kGlowGrow = 16.0f;  // layout units the glow reaches past the place
constexpr float kFlashSeconds = 0.35f;

// A glow drawn behind a place, faded in and out by the hint of empty places.
void PulseGlow(engine::TweenManager& tweens, ImageView* glow) {
  // Ending the running pulse first keeps two tweens from driving the same alpha when hints follow
  // closely.
  tweens.KillAll(&glow->GetNode());
  glow->SetColor(kGlowColor.WithAlpha(0));
  // One loop up and one back, each half of kGlowSeconds, so the glow ends invisible where it
  // began.
  tweens.Fade(glow, 1.0f, PoolManager::kGlowSeconds / 2)
      .SetEase(engine::Ease::OutSine)
      .SetLoops(2, engine::LoopType::Yoyo);
}
}  // namespace

// ---- PileView ---------------------------------------------------------------

void PileView::OnReady() {
  // The names looked up here must match the children that MakePileNode creates in PoolManager.cpp;
  // a renamed child would leave its pointer null.
  Node& n = GetNode();
  layoutParent_ = n.Find("LayoutParent");
  hitBox_ = n.Find("HitBox");
  if (Node* label = n.Find("Label")) txtMaxCardCanMove_ = label->Get<engine::TextView>();
  if (Node* glow = n.Find("Glow")) imgHint_ = glow->Get<ImageView>();
}

void PileView::OnEnable() {
  // Enabling may come before the children are bound, so a null layoutParent_ serves as the sign
  // that binding is still due.
  if (layoutParent_ == nullptr) OnReady();
  if (context_.Controller == nullptr) return;
  GameController& c = *context_.Controller;
  // The number is refreshed before the label is shown, so a stale count never appears with it.
  subscriptions_.emplace_back(c.OnEmptyTableauChange, [this](bool on) {
    RefreshLabel();
    ShowLabel(on);
  });
  subscriptions_.emplace_back(c.OnRecaculateCardOnPile, [this] { RefreshLabel(); });
  // The new orientation itself is not needed, because ReloadContent asks the screen for the
  // current sizes.
  subscriptions_.emplace_back(c.OnOrientationChange, [this](Orientation) { ReloadContent(); });
}

// The handlers capture this and are added on each enable, so without clearing them a reused column
// would collect a second set.
void PileView::OnDisable() { subscriptions_.clear(); }

void PileView::InitPileView(int idPile) {
  if (layoutParent_ == nullptr) OnReady();
  Id = idPile;
  // Forgetting the previous last card makes the next InitCard start a new chain at the layout
  // parent.
  lastCard_ = nullptr;
  GetNode().SetName("Pile" + std::to_string(idPile));
  GetNode().SetActive(true);
  // A pooled column may still carry the alpha of an interrupted pulse.
  imgHint_->SetColor(kGlowColor.WithAlpha(0));
  ReloadContent();
  RefreshLabel();
  // The event only announces changes, so a column set up while the highlight is already on has to
  // ask for the present state.
  ShowLabel(context_.Controller->IsEmptyTableauHighlight());
}

void PileView::ReloadContent() {
  if (layoutParent_ == nullptr) OnReady();
  const Vec2 card = context_.Screen->CardSize();
  layoutParent_->SetSizeDelta(card);
  // The grid cell must follow the card size, as it sets the room given to the first card of the
  // column.
  layoutParent_->Get<engine::GridLayout>()->SetCellSize(card);
  Node* label = txtMaxCardCanMove_ ? &txtMaxCardCanMove_->GetNode() : nullptr;
  if (label) label->SetSizeDelta(card);
  if (txtMaxCardCanMove_) {
    txtMaxCardCanMove_->SetFontSize(context_.Screen->IsPortraitShown() ? kFontSizePotrait : kFontSizeLandscape);
  }
  imgHint_->GetNode().SetSizeDelta(card + Vec2{kGlowGrow, kGlowGrow});
}

void PileView::RefreshLabel() {
  if (txtMaxCardCanMove_ == nullptr || context_.Controller == nullptr) return;
  const DeckData& deck = context_.Controller->Board().DeckData;
  // Both counts are for the whole board, so every column shows the same number; with no empty
  // column it is 0.
  const int value = EmptyColumnCapacity(deck.GetTotalEmptyFreeCell(), deck.GetTotalEmptyPile());
  txtMaxCardCanMove_->SetText(FormatThousands(value));
}

void PileView::ShowLabel(bool show) {
  if (txtMaxCardCanMove_) txtMaxCardCanMove_->GetNode().SetActive(show);
}

void PileView::InitCard(int row) {
  const PileData* pile = context_.Controller->Board().DeckData.FindPile(Id);
  // A row past the end is ignored, so a caller can ask for more rows than the column holds.
  if (pile == nullptr || row >= pile->Size()) return;
  // Each card becomes a child of the one before it, so rows must be requested in order from 0. The
  // third call, for example, hangs its card on the second.
  Node* anchor = lastCard_ ? &lastCard_->GetNode() : layoutParent_;
  CardView* card = context_.Pool->SpawnCardView(anchor);
  card->SetFake(false);
  // Clears what the pooled view kept from its last use before the card gets its new id.
  card->SetCardOpenInPile(0, false);
  card->ShowCard(false);
  card->InitCard(pile->ListCardInPile[static_cast<std::size_t>(row)]->ID, true);
  lastCard_ = card;
}

void PileView::ShowHintGlow() { PulseGlow(Tweens(), imgHint_); }

Vec2 PileView::DropPoint() const { return layoutParent_->WorldPosition(); }

// ---- free cells and foundations ------------------------------------------------

void PlaceView::Build(Vec2 cardSize) {
  Node& n = GetNode();
  n.SetTag(kind_ == Kind::Slot ? kTagSlot : kTagFoundation);
  n.SetSizeDelta(cardSize);
  // The order of creation is the drawing order: glow, empty picture, content, then flash on top.
  // Changing it would hide the flash behind a card.
  Node* glow = n.CreateChild("Glow");
  glow->SetSizeDelta(cardSize + Vec2{kGlowGrow, kGlowGrow});
  imgHint_ = &glow->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui("HintFrame") : nullptr,
                                   kGlowColor.WithAlpha(0));
  Node* empty = n.CreateChild("Empty");
  empty->Stretch();
  // Free cells share one picture, while each foundation has its own: id 2 asks for
  // SlotFoundation2.
  const std::string picture = kind_ == Kind::Slot ? "SlotEmpty" : "SlotFoundation" + std::to_string(id_);
  empty->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui(picture) : nullptr, kPlaceColor);
  content_ = n.CreateChild("Content");
  // The content node repeats the tag of the place, so either node identifies the kind of place.
  content_->SetTag(n.Tag());
  content_->SetSizeDelta(cardSize);
  Node* flash = n.CreateChild("Flash");
  flash->SetSizeDelta(cardSize + Vec2{kGlowGrow, kGlowGrow});
  flash_ = &flash->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui("HintFrame") : nullptr,
                                  kFlashColor.WithAlpha(0));
  n.Add<engine::HitBox>(kLayerCard);
}

void PlaceView::Resize(Vec2 cardSize) {
  GetNode().SetSizeDelta(cardSize);
  content_->SetSizeDelta(cardSize);
  imgHint_->GetNode().SetSizeDelta(cardSize + Vec2{kGlowGrow, kGlowGrow});
  flash_->GetNode().SetSizeDelta(cardSize + Vec2{kGlowGrow, kGlowGrow});
  // Cards already lying here are direct children and must be resized with the place. The empty
  // picture needs no line, because it stretches.
  for (std::size_t i = 0; i < content_->ChildCount(); ++i) content_->Child(i)->SetSizeDelta(cardSize);
}

void PlaceView::ShowHintGlow() { PulseGlow(Tweens(), imgHint_); }

void PlaceView::ShowEffectEnterFoundation() {
  // A second card arriving during the fade restarts the flash at full strength instead of sharing
  // it with the old tween.
  Tweens().KillAll(&flash_->GetNode());
  flash_->SetColor(kFlashColor);
  flash_->GetNode().SetAsLastSibling();
  Tweens().Fade(flash_, 0.0f, kFlashSeconds).SetEase(engine::Ease::OutCirc);
}

}  // namespace freecell::board
