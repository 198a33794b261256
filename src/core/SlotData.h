#pragma once
// The free cells: a row of exactly four cells with Id 0..3.

#include <vector>

#include "core/CardData.h"

namespace freecell {

inline constexpr int TOTAL_SLOT = 4;

struct Slot {
  int Id = 0;
  bool IsEmpty = true;
  ::freecell::CardData* CardData = nullptr;

  Slot() = default;
  explicit Slot(int id) : Id(id) {}

  bool AddCardToSlot(::freecell::CardData& card);
  // Empties the cell and hands back its card (nullptr when it was empty).
  ::freecell::CardData* RemoveCardOnSlot();
};

struct SlotData {
  std::vector<Slot> ListSlot;

  SlotData();
  int GetEmptySlotId() const;
  bool AddCardToSlot(int idSlot, CardData& card);
  // The cell with that Id, or nullptr for an id outside 0..3.
  Slot* Find(int idSlot);
  const Slot* Find(int idSlot) const;
};

}  // namespace freecell
