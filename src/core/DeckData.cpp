/*
 * Keeps card records in one owning list, while columns, foundations, free cells and stock only
 * point at them. CreateCard stores a record and enters it in the id index; the caller then places
 * it. A copy is made in two passes: the records are cloned first, then each pointer is translated
 * through an old-to-new map. Assignment goes through that same copy. The id lookups use the index
 * where they can and scan the records otherwise.
 */
#include "core/DeckData.h"

#include <algorithm>
#include <unordered_map>

namespace freecell {

namespace {
// Card ids are deal positions; anything beyond this is looked up by scanning.
constexpr int kMaxIndexedId = 1024;
}  // namespace

DeckData::DeckData() {
  ResetFoundations();
}

DeckData::DeckData(const DeckData& other) : ListFoundation(), SlotCard() {
  cards_.reserve(other.cards_.size());
  std::unordered_map<const CardData*, CardData*> copyOf;
  copyOf.reserve(other.cards_.size() * 2);
  for (const auto& card : other.cards_) {
    cards_.push_back(std::make_unique<CardData>(*card));
    copyOf.emplace(card.get(), cards_.back().get());
    Index(*cards_.back());
  }
  auto remap = [&copyOf](const std::vector<CardData*>& from) {
    std::vector<CardData*> to;
    to.reserve(from.size());
    for (const CardData* card : from) to.push_back(copyOf.at(card));
    return to;
  };
  CardStock.ListCardInStock = remap(other.CardStock.ListCardInStock);
  ListPile.reserve(other.ListPile.size());
  for (const PileData& pile : other.ListPile) {
    PileData copy(pile.Id);
    copy.ListCardInPile = remap(pile.ListCardInPile);
    ListPile.push_back(std::move(copy));
  }
  for (const FoundationData& foundation : other.ListFoundation) {
    FoundationData copy(foundation.Id);
    copy.ListCard = remap(foundation.ListCard);
    ListFoundation.push_back(std::move(copy));
  }
  SlotCard.ListSlot = other.SlotCard.ListSlot;
  // The slots were just copied by value and still point into the source deck until this loop
  // redirects them.
  for (Slot& slot : SlotCard.ListSlot) {
    if (slot.CardData != nullptr) slot.CardData = copyOf.at(slot.CardData);
  }
}

DeckData& DeckData::operator=(const DeckData& other) {
  if (this != &other) {
    // The full copy is built first, so an exception while copying leaves this deck as it was.
    // Afterwards, pointers to its former cards dangle.
    DeckData copy(other);
    *this = std::move(copy);
  }
  return *this;
}

CardData& DeckData::CreateCard(int id, int numberId, CardStatus status, CardLocation location) {
  cards_.push_back(std::make_unique<CardData>(id, numberId, status, location));
  Index(*cards_.back());
  return *cards_.back();
}

// The reference lasts only until the next AddPile, which may reallocate ListPile.
PileData& DeckData::AddPile() {
  ListPile.emplace_back(static_cast<int>(ListPile.size()));
  return ListPile.back();
}

// The first card with a given id keeps the entry, matching what a scan would find. Indexing id 5
// into an empty table grows it to six entries, with 0 to 4 null.
void DeckData::Index(CardData& card) {
  if (card.ID < 0 || card.ID >= kMaxIndexedId) return;
  if (static_cast<int>(byId_.size()) <= card.ID) byId_.resize(card.ID + 1, nullptr);
  if (byId_[card.ID] == nullptr) byId_[card.ID] = &card;
}

int DeckData::GetTotalEmptyPile() const {
  return static_cast<int>(
      std::count_if(ListPile.begin(), ListPile.end(), [](const PileData& p) { return p.IsEmpty(); }));
}

int DeckData::GetTotalEmptyFreeCell() const {
  return static_cast<int>(std::count_if(SlotCard.ListSlot.begin(), SlotCard.ListSlot.end(),
                                        [](const Slot& s) { return s.IsEmpty; }));
}

bool DeckData::IsCompleted() const {
  return std::all_of(ListFoundation.begin(), ListFoundation.end(),
                     [](const FoundationData& f) { return f.ListCard.size() >= kCardsPerSuit; });
}

void DeckData::ResetFreeCells() { SlotCard = SlotData(); }

void DeckData::ResetFoundations() {
  ListFoundation.clear();
  for (int i = 0; i < TOTAL_FOUNDATION; ++i) ListFoundation.emplace_back(i);
}

CardData* DeckData::FindCard(int id) const {
  if (id >= 0 && id < static_cast<int>(byId_.size())) return byId_[id];
  for (const auto& card : cards_) {
    if (card->ID == id) return card.get();
  }
  return nullptr;
}

PileData* DeckData::FindPile(int idPile) {
  if (idPile < 0 || idPile >= static_cast<int>(ListPile.size())) return nullptr;
  return &ListPile[idPile];
}

const PileData* DeckData::FindPile(int idPile) const { return const_cast<DeckData*>(this)->FindPile(idPile); }

FoundationData* DeckData::FindFoundation(int idFoundation) {
  for (FoundationData& f : ListFoundation) {
    if (f.Id == idFoundation) return &f;
  }
  return nullptr;
}

const FoundationData* DeckData::FindFoundation(int idFoundation) const {
  return const_cast<DeckData*>(this)->FindFoundation(idFoundation);
}

// The card's own Location and CurrentPileStay only say where to look; the column's list has the
// last word. The match is by id, so a record from a copied deck finds its counterpart's column
// here.
PileData* DeckData::PileHolding(const CardData& card) {
  if (card.Location != CardLocation::InPile) return nullptr;
  PileData* pile = FindPile(card.CurrentPileStay);
  if (pile == nullptr || pile->IndexOf(card.ID) < 0) return nullptr;
  return pile;
}

const PileData* DeckData::PileHolding(const CardData& card) const {
  return const_cast<DeckData*>(this)->PileHolding(card);
}

}  // namespace freecell
