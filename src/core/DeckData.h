#pragma once
// One whole board: columns, free cells, foundations and the (unused) stock.
// The deck owns its card records; the lists hold them by pointer, so moving a
// card moves the same record from one list to another. Copying a deck copies
// every card record and rebuilds every list, so a copy never shares a card.

#include <memory>
#include <vector>

#include "core/CardData.h"
#include "core/FoundationData.h"
#include "core/PileData.h"
#include "core/SlotData.h"

namespace freecell {

class DeckData {
 public:
  StockData CardStock;
  std::vector<PileData> ListPile;
  std::vector<FoundationData> ListFoundation;
  SlotData SlotCard;

  DeckData();
  DeckData(const DeckData& other);
  DeckData& operator=(const DeckData& other);
  DeckData(DeckData&&) noexcept = default;
  DeckData& operator=(DeckData&&) noexcept = default;
  ~DeckData() = default;

  // Creates a card record owned by this deck; the caller places it.
  CardData& CreateCard(int id, int numberId, CardStatus status, CardLocation location);
  // Appends an empty column whose Id is its position.
  PileData& AddPile();

  int GetTotalEmptyPile() const;
  int GetTotalEmptyFreeCell() const;
  bool IsCompleted() const;

  // A fresh row of four empty free cells and four empty foundations.
  void ResetFreeCells();
  void ResetFoundations();

  // Lookups that tolerate any id: nullptr when there is no such place or card.
  CardData* FindCard(int id) const;
  PileData* FindPile(int idPile);
  const PileData* FindPile(int idPile) const;
  FoundationData* FindFoundation(int idFoundation);
  const FoundationData* FindFoundation(int idFoundation) const;
  // The column the card lies in (its list really holds it), or nullptr.
  PileData* PileHolding(const CardData& card);
  const PileData* PileHolding(const CardData& card) const;

  const std::vector<std::unique_ptr<CardData>>& Cards() const { return cards_; }

 private:
  void Index(CardData& card);

  std::vector<std::unique_ptr<CardData>> cards_;
  std::vector<CardData*> byId_;
};

}  // namespace freecell
