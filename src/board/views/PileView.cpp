/*
 * Lays out one column and deals its cards as a chain of nested nodes. InitPileView comes before
 * InitCard, since it sets the Id used to find the pile and forgets the last card of the previous
 * deal. While enabled, the column follows the controller's events, which refresh the label's
 * number, switch its visibility and resize the content.
 */
#include "board/views/PileView.h"

#include <string>

#include "board/BoardContext.h"
#include "board/effects/CardGlow.h"
#include "board/effects/PlaceGlow.h"
#include "board/layout/Labels.h"
#include "board/pools/PoolManager.h"
#include "board/screen/GamePlayUI.h"
#include "board/views/CardView.h"
#include "core/GameController.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"

namespace freecell::board {

using engine::ImageView;
using engine::Node;

void PileView::OnReady() {
  Node& n = GetNode();
  layoutParent_ = n.Find("LayoutParent");
  hitBox_ = n.Find("HitBox");
  if (Node* label = n.Find("Label")) txtMaxCardCanMove_ = label->Get<engine::TextView>();
  if (Node* glow = n.Find("Glow")) imgHint_ = glow->Get<ImageView>();
}

void PileView::OnEnable() {
  // The child lookup runs here if OnReady has not done it yet; running it twice only finds the
  // same nodes again.
  if (layoutParent_ == nullptr) OnReady();
  if (context_.Controller == nullptr) return;
  GameController& c = *context_.Controller;
  subscriptions_.emplace_back(c.OnEmptyTableauChange, [this](bool on) {
    RefreshLabel();
    ShowLabel(on);
  });
  subscriptions_.emplace_back(c.OnRecaculateCardOnPile, [this] { RefreshLabel(); });
  subscriptions_.emplace_back(c.OnOrientationChange, [this](Orientation) { ReloadContent(); });
}

// The handlers capture this, so they are dropped on disable; the next OnEnable subscribes afresh
// instead of adding a second set.
void PileView::OnDisable() { subscriptions_.clear(); }

void PileView::InitPileView(int idPile) {
  if (layoutParent_ == nullptr) OnReady();
  Id = idPile;
  lastCard_ = nullptr;
  GetNode().SetName("Pile" + std::to_string(idPile));
  GetNode().SetActive(true);
  imgHint_->SetColor(kPlaceGlowColor.WithAlpha(0));
  ReloadContent();
  RefreshLabel();
  ShowLabel(context_.Controller->IsEmptyTableauHighlight());
}

void PileView::ReloadContent() {
  if (layoutParent_ == nullptr) OnReady();
  const Vec2 card = context_.Screen->CardSize();
  layoutParent_->SetSizeDelta(card);
  layoutParent_->Get<engine::GridLayout>()->SetCellSize(card);
  Node* label = txtMaxCardCanMove_ ? &txtMaxCardCanMove_->GetNode() : nullptr;
  if (label) label->SetSizeDelta(card);
  if (txtMaxCardCanMove_) {
    txtMaxCardCanMove_->SetFontSize(context_.Screen->IsPortraitShown() ? kFontSizePotrait : kFontSizeLandscape);
  }
  // The glow's rim lies on the edge of where the first card goes.
  imgHint_->GetNode().SetSizeDelta(GlowSizeFor(card));
  // The offset is a share of the card's width, so it is worked out again whenever the card size
  // changes.
  imgHint_->GetNode().SetPosition({0, kCardGlowBorder * card.x});
}

void PileView::RefreshLabel() {
  if (txtMaxCardCanMove_ == nullptr || context_.Controller == nullptr) return;
  const DeckData& deck = context_.Controller->Board().DeckData;
  const int value = EmptyColumnCapacity(deck.GetTotalEmptyFreeCell(), deck.GetTotalEmptyPile());
  txtMaxCardCanMove_->SetText(FormatThousands(value));
}

void PileView::ShowLabel(bool show) {
  if (txtMaxCardCanMove_) txtMaxCardCanMove_->GetNode().SetActive(show);
}

// Rows go in ascending order from 0, because each new card is hung on the one before: row 0 goes
// under layoutParent_, row 1 under the node of row 0's card, and so on. A row past the end of the
// pile, or an unknown Id, spawns nothing and leaves lastCard_ as it was.
void PileView::InitCard(int row) {
  const PileData* pile = context_.Controller->Board().DeckData.FindPile(Id);
  if (pile == nullptr || row >= pile->Size()) return;
  Node* anchor = lastCard_ ? &lastCard_->GetNode() : layoutParent_;
  CardView* card = context_.Pool->SpawnCardView(anchor);
  card->SetFake(false);
  card->SetCardOpenInPile(0, false);
  // Hidden before it is bound, so the card is not shown in its place at this point of the deal.
  card->ShowCard(false);
  card->InitCard(pile->ListCardInPile[static_cast<std::size_t>(row)]->ID, true);
  lastCard_ = card;
}

void PileView::ShowHintGlow() { PulseGlow(Tweens(), imgHint_); }

Vec2 PileView::DropPoint() const { return layoutParent_->WorldPosition(); }

}  // namespace freecell::board
