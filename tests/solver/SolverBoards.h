#pragma once
// Boards the solver tests share: endgames written as text, two of them lost for sure.

#include <array>
#include <string>
#include <vector>

#include "core/TestBoards.h"

namespace freecell::solver::test {

// Every card home but these; the foundations hold each suit up to `home` (S C H D).
inline DeckData Endgame(const std::vector<std::string>& columns, const std::vector<std::string>& cells,
                        std::array<int, 4> home) {
  static const std::string ranks = "A23456789TJQK";
  static const std::string suits = "SCHD";
  std::vector<std::string> foundations;
  for (int suit = 0; suit < 4; ++suit) {
    std::string cards;
    for (int rank = 0; rank < home[static_cast<std::size_t>(suit)]; ++rank) {
      cards += std::string{ranks[static_cast<std::size_t>(rank)], suits[static_cast<std::size_t>(suit)], ' '};
    }
    foundations.push_back(cards);
  }
  return freecell::test::MakeDeck(columns, cells, foundations);
}

// Everything from 6 up is out; the tops are all red and every cell is full, so nothing moves.
inline DeckData NoMoveAtAll() {
  return Endgame({"6S KS JH", "6C KC JD", "6H QS TH", "6D QC 8C TD", "7S JS 9H", "7C JC 9D", "7H TS 8S 8H",
                  "7D TC 9S 9C 8D"},
                 {"KH", "KD", "QH", "QD"}, {5, 5, 5, 5});
}

// As above, but 8S tops its column: it can go onto 9H or 9D and back, and that is all.
inline DeckData ThreePositionsOnly() {
  return Endgame({"6S KS JH", "6C KC JD", "6H QS TH", "6D QC 8C TD", "7S JS 9H", "7C JC 9D", "7H TS 8H 8S",
                  "7D TC 9S 9C 8D"},
                 {"KH", "KD", "QH", "QD"}, {5, 5, 5, 5});
}

}  // namespace freecell::solver::test
