/*
 * Lends out card, column and marker views from one pool and records those in use, so they can be
 * found by id or all given back. A spawn takes a view, sets what differs per use and lists it; a
 * despawn takes it off its list, resets its look where needed and returns its node. Real cards and
 * clones share one template but have separate lists, so each must go back through its own despawn
 * method. Build must run first, since it creates the pool and the templates.
 */
#include "board/pools/PoolManager.h"

#include <algorithm>

#include "board/pools/ViewTemplates.h"
#include "board/screen/GamePlayUI.h"
#include "board/views/CardView.h"
#include "board/views/PileView.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"

namespace freecell::board {

using engine::Node;

void PoolManager::Build(Node* holder) {
  pool_ = std::make_unique<engine::Pool>(holder);
  BoardContext* context = &context_;
  // One template serves 52 real cards and 72 clones, so 124 are warmed together.
  cardTemplate_ =
      pool_->Register("CardView", [context] { return MakeCardTemplate(*context); }, kRealCards + kCloneCards);
  pileTemplate_ = pool_->Register("PileView", [context] { return MakePileTemplate(*context); }, kColumns);
  highlightTemplate_ = pool_->Register("Highlight", [context] { return MakeMarkerTemplate(*context); }, kColumns);
}

CardView* PoolManager::SpawnCardView(Node* anchor) {
  CardView* card = pool_->Take<CardView>(cardTemplate_, anchor);
  // The view may have served as a clone before, so the flag is set on every spawn.
  card->SetFake(false);
  // The size is read from the screen at each spawn, so a recycled card does not keep the size of
  // an earlier layout.
  card->GetNode().SetSizeDelta(context_.Screen->CardSize());
  card->GetNode().Get<engine::GridLayout>()->SetCellSize(context_.Screen->CardSize());
  listCardViewUsing_.push_back(card);
  return card;
}

CardView* PoolManager::SpawnCardFakeView(Node* anchor) {
  CardView* card = pool_->Take<CardView>(cardTemplate_, anchor);
  card->SetFake(true);
  card->Interacterble(false);
  card->GetNode().SetAnchor({0.5f, 0.5f});
  card->GetNode().SetPivot({0.5f, 0.5f});
  card->GetNode().SetSizeDelta(context_.Screen->CardSize());
  card->GetNode().Get<engine::GridLayout>()->SetCellSize(context_.Screen->CardSize());
  listCardFakeViewUsing_.push_back(card);
  return card;
}

PileView* PoolManager::SpawnPileView(Node* anchor) {
  PileView* pile = pool_->Take<PileView>(pileTemplate_, anchor);
  listPileViewUsing_.push_back(pile);
  return pile;
}

void PoolManager::DespawnCardView(CardView* card) {
  // Cards lying on this one go back first, so despawning a card returns the whole run above it,
  // topmost first.
  if (CardView* stacked = card->StackedCard()) DespawnCardView(stacked);
  card->ShowHighlightThisCard(false);
  card->SetCardOpenInPile(0, false);
  std::erase(listCardViewUsing_, card);
  pool_->Give(&card->GetNode());
}

void PoolManager::DespawnCardFakeView(CardView* card) {
  // Running tweens are completed before the opacity is reset, so their end values do not carry
  // over to the next use.
  if (Loop()) Tweens().CompleteAll(&card->GetNode());
  std::erase(listCardFakeViewUsing_, card);
  card->SetCardOpenInPile(0, false);
  if (auto* group = card->GetNode().Get<engine::OpacityGroup>()) group->SetOpacity(1.0f);
  pool_->Give(&card->GetNode());
}

void PoolManager::DespawnAllCardView() {
  // Each pass reads the front anew, because one despawn can erase several entries from this list.
  while (!listCardViewUsing_.empty()) {
    // The first card may lie on another: give back from the bottom of its chain.
    CardView* card = listCardViewUsing_.front();
    // If the front card is a 5 on a 6 on a 7, the walk ends at the 7 and one call returns all
    // three. It stops below a clone, which belongs to the other list.
    while (card->GetNode().Parent() != nullptr && card->GetNode().Parent()->Get<CardView>() != nullptr &&
           !card->GetNode().Parent()->Get<CardView>()->IsFake()) {
      card = card->GetNode().Parent()->Get<CardView>();
    }
    DespawnCardView(card);
  }
  listCardViewUsing_.clear();
}

void PoolManager::DespawnAllPileView() {
  while (!listPileViewUsing_.empty()) {
    PileView* pile = listPileViewUsing_.back();
    pile->ClearLastCard();
    listPileViewUsing_.pop_back();
    pool_->Give(&pile->GetNode());
  }
}

// Only real cards are searched, so a clone is not returned even if it has the same id; null means
// no such card is out.
CardView* PoolManager::GetCardViewSpawned(int id) const {
  for (CardView* c : listCardViewUsing_) {
    if (c->Id == id) return c;
  }
  return nullptr;
}

PileView* PoolManager::GetPileViewSpawned(int id) const {
  for (PileView* p : listPileViewUsing_) {
    if (p->Id == id) return p;
  }
  return nullptr;
}

Node* PoolManager::TakeHighlight(Node* anchor) {
  Node* marker = pool_->Take(highlightTemplate_, anchor);
  if (marker) listHighlightUsed_.push_back(marker);
  return marker;
}

void PoolManager::GiveHighlight(Node* marker) {
  if (marker == nullptr) return;
  std::erase(listHighlightUsed_, marker);
  pool_->Give(marker);
}

}  // namespace freecell::board
