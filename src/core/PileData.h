#pragma once
// One tableau column. ListCardInPile runs from the base card to the exposed card.
// The column holds card records owned by its DeckData.

#include <vector>

#include "core/CardData.h"

namespace freecell {

// Longest run that may move onto a non-empty column: (F+1)*2^E.
long long MoveLimit(int totalEmptyCell, int totalPileEmpty);
// Longest run that may move onto an empty column: (F+1)*trunc(2^(E-1)), E counting the target.
long long MoveLimitToEmptyPile(int totalEmptyCell, int totalPileEmpty);

struct PileData {
  int Id = 0;
  std::vector<CardData*> ListCardInPile;

  PileData() = default;
  explicit PileData(int id) : Id(id) {}

  void AddCard(CardData& card);
  void RemoveCard(const CardData& card);
  CardData* GetLastCardRealTime() const;
  int GetTotalCardOpen() const;
  bool IsEmpty() const { return ListCardInPile.empty(); }
  int Size() const { return static_cast<int>(ListCardInPile.size()); }

  // Position of the card with that ID in this column, or -1.
  int IndexOf(int idCard) const;
  bool IsCardOnIncreasing() const;
  bool IsCanMoveAt(int idCard, int totalEmptyCell, int totalPileEmpty) const;
  bool IsCanMoveAtThisToEmptyPile(int idCard, int totalEmptyCell, int totalPileEmpty) const;
};

}  // namespace freecell
