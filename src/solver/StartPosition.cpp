/*
 * Reads a board column by column, then its cells and foundations, and stops at the first thing
 * that does not fit, leaving the reason in `problem`. One `seen` table runs through all three
 * parts, so a card is caught when it turns up twice anywhere, and a last pass over it finds the
 * cards that turned up nowhere. MakeTableau then rebuilds the position from the values gathered
 * here, so it is meant for a start whose `problem` is empty.
 */
#include "solver/StartPosition.h"

namespace freecell::solver {

namespace {

// Number 5 is rank 5 / 4 = 1 and suit 5 % 4 = 1, so "2C"; a number outside the deck is printed as
// it is. The braces in the last return make a string of two characters, where parentheses would
// mean a repeat count and a character.
std::string CardName(int numberId) {
  static const char ranks[] = "A23456789TJQK";
  static const char suits[] = "SCHD";
  if (numberId < 0 || numberId >= kDeckSize) return "card number " + std::to_string(numberId);
  return std::string{ranks[numberId / 4], suits[numberId % 4]};
}

}  // namespace

StartPosition StartPosition::FromDeck(const DeckData& deck) {
  StartPosition start;
  start.cells.fill(kNoCard);
  std::array<bool, kDeckSize> seen{};
  // The order of the checks matters: null before the card is read, and the range before its number
  // indexes `seen`. A card is marked only after it has passed them all.
  auto take = [&](const CardData* card, const std::string& where) -> bool {
    if (card == nullptr) {
      start.problem = where + " holds no card record";
      return false;
    }
    if (card->NumberID < 0 || card->NumberID >= kDeckSize) {
      start.problem = where + " holds " + CardName(card->NumberID) + ", which is not a card of the deck";
      return false;
    }
    if (seen[static_cast<std::size_t>(card->NumberID)]) {
      start.problem = CardName(card->NumberID) + " is on the board twice (again in " + where + ")";
      return false;
    }
    if (card->Status == CardStatus::Close) {
      start.problem = CardName(card->NumberID) + " in " + where + " is face down; the solver plays open cards only";
      return false;
    }
    seen[static_cast<std::size_t>(card->NumberID)] = true;
    return true;
  };

  if (deck.ListPile.empty() || deck.ListPile.size() > static_cast<std::size_t>(kColumns)) {
    start.problem = "the board has " + std::to_string(deck.ListPile.size()) + " columns; the solver plays 1 to 8";
    return start;
  }
  start.columns = static_cast<int>(deck.ListPile.size());
  for (int c = 0; c < start.columns; ++c) {
    const auto& cards = deck.ListPile[static_cast<std::size_t>(c)].ListCardInPile;
    if (cards.size() > static_cast<std::size_t>(kDeckSize)) {
      start.problem = "column " + std::to_string(c) + " holds more cards than a deck";
      return start;
    }
    for (const CardData* card : cards) {
      if (!take(card, "column " + std::to_string(c))) return start;
      start.root.cards[c][start.root.size[c]++] = static_cast<Card>(card->NumberID);
    }
    // Links a bottom card to its start column; an empty column has no bottom card and gets no
    // entry.
    if (start.root.size[c] > 0) start.root.columnOfBottom[start.root.cards[c][0]] = static_cast<std::int8_t>(c);
  }

  const auto& slots = deck.SlotCard.ListSlot;
  if (slots.size() > static_cast<std::size_t>(kCells)) {
    start.problem = "the board has " + std::to_string(slots.size()) + " free cells; the solver plays up to 4";
    return start;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Both signs must agree that the cell is empty. A cell marked as filled but without a card
    // goes on to `take`, which reports it.
    if (slots[i].IsEmpty && slots[i].CardData == nullptr) continue;
    if (!take(slots[i].CardData, "free cell " + std::to_string(i))) return start;
    start.cells[i] = static_cast<Card>(slots[i].CardData->NumberID);
  }

  std::array<bool, kSuits> suitUsed{};
  for (const FoundationData& foundation : deck.ListFoundation) {
    const std::string where = "foundation " + std::to_string(foundation.Id);
    int suit = -1;
    for (std::size_t rank = 0; rank < foundation.ListCard.size(); ++rank) {
      const CardData* card = foundation.ListCard[rank];
      if (!take(card, where)) return start;
      // The first card sets the suit and each place then allows one number: with suit 2, the third
      // card must be 2 * 4 + 2 = 10. A pile that opens with number 5 fails at once, since suit 1
      // expects 1 there.
      if (rank == 0) suit = card->NumberID % 4;
      if (card->NumberID != static_cast<int>(rank) * 4 + suit) {
        start.problem = where + " is not built up by suit from its ace (" + CardName(card->NumberID) + " at place " +
                        std::to_string(rank + 1) + ")";
        return start;
      }
    }
    // An empty foundation has no suit yet; that suit's home count stays 0 unless another
    // foundation holds it.
    if (suit < 0) continue;
    if (suitUsed[static_cast<std::size_t>(suit)]) {
      start.problem = "two foundations hold the same suit";
      return start;
    }
    suitUsed[static_cast<std::size_t>(suit)] = true;
    // A count of cards, not the top rank: 0 for none, 13 for a full suit.
    start.home[static_cast<std::size_t>(suit)] = static_cast<std::uint8_t>(foundation.ListCard.size());
  }

  for (int n = 0; n < kDeckSize; ++n) {
    if (!seen[static_cast<std::size_t>(n)]) {
      start.problem = CardName(n) + " is missing from the board";
      return start;
    }
  }
  return start;
}

// Cards go in from the bottom up, the order in which the root stores them.
Tableau StartPosition::MakeTableau() const {
  Tableau t(root, columns);
  for (int c = 0; c < columns; ++c) {
    for (int i = 0; i < root.size[c]; ++i) t.PlaceInColumn(c, root.cards[c][i]);
  }
  for (int i = 0; i < kCells; ++i) {
    if (cells[i] != kNoCard) t.PlaceInCell(i, cells[i]);
  }
  for (int suit = 0; suit < kSuits; ++suit) t.SetHome(suit, home[suit]);
  return t;
}

}  // namespace freecell::solver
