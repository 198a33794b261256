/*
 * Puts cards into free cells and takes them out, keeping the cell's flag and pointer in step with
 * the card's SlotId.
 */
#include "core/SlotData.h"

namespace freecell {

bool Slot::AddCardToSlot(::freecell::CardData& card) {
  // A refused card is left untouched, so it still belongs to its old place.
  if (!IsEmpty) return false;
  card.CurrentPileStay = -1;
  card.SlotId = Id;
  card.Location = CardLocation::InEmptySlot;
  CardData = &card;
  IsEmpty = false;
  return true;
}

::freecell::CardData* Slot::RemoveCardOnSlot() {
  ::freecell::CardData* card = CardData;
  // Location stays InEmptySlot until the card's next holder sets it.
  if (card != nullptr) card->SlotId = -1;
  CardData = nullptr;
  IsEmpty = true;
  return card;
}

SlotData::SlotData() {
  ListSlot.reserve(TOTAL_SLOT);
  for (int i = 0; i < TOTAL_SLOT; ++i) ListSlot.emplace_back(i);
}

// Cells are built in Id order, so this is the lowest empty one.
int SlotData::GetEmptySlotId() const {
  for (const Slot& slot : ListSlot) {
    if (slot.IsEmpty) return slot.Id;
  }
  return -1;
}

bool SlotData::AddCardToSlot(int idSlot, CardData& card) {
  Slot* slot = Find(idSlot);
  return slot != nullptr && slot->AddCardToSlot(card);
}

Slot* SlotData::Find(int idSlot) {
  for (Slot& slot : ListSlot) {
    if (slot.Id == idSlot) return &slot;
  }
  return nullptr;
}

const Slot* SlotData::Find(int idSlot) const {
  return const_cast<SlotData*>(this)->Find(idSlot);
}

}  // namespace freecell
