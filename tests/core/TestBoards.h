#pragma once
// Small boards written as text for the tests. A card is rank then suit:
// A 2..9 T J Q K, and S C (black, suits 0 and 1) or H D (red, suits 2 and 3).
// Columns are listed base first; IDs are given in order of appearance.

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DeckData.h"
#include "testing/HeadlessGame.h"

namespace freecell::test {

inline int Number(const std::string& name) {
  static const std::string ranks = "A23456789TJQK";
  static const std::string suits = "SCHD";
  const auto rank = ranks.find(name.at(0));
  const auto suit = suits.find(name.at(1));
  if (name.size() != 2 || rank == std::string::npos || suit == std::string::npos) {
    throw std::invalid_argument("bad card name " + name);
  }
  return static_cast<int>(rank) * 4 + static_cast<int>(suit);
}

inline std::vector<std::string> Split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> names;
  for (std::string name; in >> name;) names.push_back(name);
  return names;
}

// piles: one text per column; slots: up to four, "" for an empty cell;
// foundations: up to four, ace first.
inline DeckData MakeDeck(const std::vector<std::string>& piles, const std::vector<std::string>& slots = {},
                         const std::vector<std::string>& foundations = {}) {
  DeckData deck;
  int id = 0;
  for (const std::string& column : piles) {
    PileData& pile = deck.AddPile();
    for (const std::string& name : Split(column)) {
      pile.AddCard(deck.CreateCard(id++, Number(name), CardStatus::Open, CardLocation::InPile));
    }
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].empty()) continue;
    deck.SlotCard.AddCardToSlot(static_cast<int>(i),
                                deck.CreateCard(id++, Number(slots[i]), CardStatus::Open, CardLocation::InStock));
  }
  for (std::size_t i = 0; i < foundations.size(); ++i) {
    for (const std::string& name : Split(foundations[i])) {
      deck.ListFoundation[i].AddCardToFoundation(
          deck.CreateCard(id++, Number(name), CardStatus::Open, CardLocation::InStock));
    }
  }
  return deck;
}

// The ID of the card with that name on the deck.
inline int Id(const DeckData& deck, const std::string& name) {
  const int number = Number(name);
  for (const auto& card : deck.Cards()) {
    if (card->NumberID == number) return card->ID;
  }
  throw std::invalid_argument("no card " + name + " on the board");
}

inline std::string Names(const std::vector<CardData*>& cards) {
  static const std::string ranks = "A23456789TJQK";
  static const std::string suits = "SCHD";
  std::string out;
  for (const CardData* card : cards) {
    if (!out.empty()) out += ' ';
    out += ranks[card->Rank()];
    out += suits[card->GetTypeCard()];
  }
  return out;
}

// Puts a prepared board (free cells and foundations included) on a headless
// game's table as a fresh game, and lets the deal animation end.
inline void PutOnTable(HeadlessGame& game, const DeckData& deck) {
  game.Controller().LoadGamePlayWithDeck(deck);
  game.Settle();
  BoardState& board = game.Board();
  board.DeckData = deck;
  board.BackupDeckData = deck;
  board.DicCard.clear();
  board.DicCardNumber.clear();
  for (const auto& card : board.DeckData.Cards()) {
    board.DicCard[card->ID] = card.get();
    board.DicCardNumber[card->NumberID] = card.get();
  }
  game.Requests().Clear();
}

}  // namespace freecell::test
