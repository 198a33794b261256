/*
 * Builds a full 52-card deal in eight columns, two per suit, with free cells and foundations
 * reset.
 */
#include "app/SortedDeck.h"

namespace freecell::app {

DeckData SortedDeck() {
  DeckData deck;
  deck.ResetFreeCells();
  deck.ResetFoundations();
  constexpr int kSuits = 4;
  constexpr int kRanks = 13;
  constexpr int kSplit = 7;  // ranks above go in the suit's first column
  for (int c = 0; c < 2 * kSuits; ++c) deck.AddPile();
  int id = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    for (int rank = kRanks - 1; rank >= 0; --rank) {
      CardData& card = deck.CreateCard(id++, rank * kSuits + suit, CardStatus::Open, CardLocation::InPile);
      // Ranks count from 0 here: 12 to 6 fill column 2 * suit, 5 to 0 the next.
      deck.ListPile[static_cast<std::size_t>(2 * suit + (rank >= kSplit - 1 ? 0 : 1))].AddCard(card);
    }
  }
  return deck;
}

}  // namespace freecell::app
