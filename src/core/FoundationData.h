#pragma once
// One foundation (home cell). It takes the suit of the ace placed on it.

#include <vector>

#include "core/CardData.h"

namespace freecell {

inline constexpr int TOTAL_FOUNDATION = 4;

struct FoundationData {
  int Id = 0;
  std::vector<CardData*> ListCard;  // ace first, top card last

  FoundationData() = default;
  explicit FoundationData(int id) : Id(id) {}

  void AddCardToFoundation(CardData& card) {
    card.SlotId = -1;
    card.Location = CardLocation::InFoundation;
    ListCard.push_back(&card);
  }
  void RemoveCard() {
    if (!ListCard.empty()) ListCard.pop_back();
  }
  CardData* Top() const { return ListCard.empty() ? nullptr : ListCard.back(); }
};

struct StockData {
  std::vector<CardData*> ListCardInStock;  // part of every deck; stays empty in FreeCell
};

}  // namespace freecell
