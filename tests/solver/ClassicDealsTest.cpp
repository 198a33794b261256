/*
 * Checks numbered deals in two ways: Deck must give the exact columns known for three numbers, and
 * Cards must give a complete pack for numbers across the range. The first pins down the shuffle
 * and the order of dealing, the second catches lost or doubled cards.
 */
#include <gtest/gtest.h>

#include "core/TestBoards.h"
#include "solver/ClassicDeals.h"

namespace freecell::solver {
namespace {

TEST(ClassicDeals, DealTheCardsOtherProgramsDealUnderTheSameNumber) {
  struct Case {
    std::uint32_t number;
    std::vector<std::string> columns;  // base first, as other FreeCell programs print them
  };
  // The first four columns take seven cards and the last four six: 4 x 7 + 4 x 6 = 52.
  const Case cases[] = {
      {1,
       {"JD KD 2S 4C 3S 6D 6S", "2D KC KS 5C TD 8S 9C", "9H 9S 9D TS 4S 8D 2H", "JC 5S QD QH TH QS 6H",
        "5D AD JS 4H 8H 6C", "7H QC AS AC 2C 3D", "7C KH AH 4D JH 8C", "5H 3H 3C 7S 7D TC"}},
      {11982,
       {"AH 3D KD JC 6C JD KC", "AS 3H 6H 5D 2C 7D 8D", "4H QS 5S 5C TH 8H 2S", "AC QC 4D 8C QH 9C 3S",
        "2D 8S 9H 9D 6D 2H", "6S 7H JH TD TC QD", "TS AD 9S KH 4S 4C", "JS KS 3C 7C 7S 5H"}},
      {1000000,
       {"2D 9C KD JD 3H TC TS", "6H 3D 5H 7S 4S AS AH", "6S 7D 5D QD 3S 6D 9S", "TH 7C QH 8D KC 8H 4H",
        "JC QC JH 2H KH 2C", "3C AC 6C AD 9D QS", "4D 2S 9H 5C 7H 5S", "TD 4C KS 8C 8S JS"}},
  };
  for (const Case& c : cases) {
    const DeckData deck = ClassicDeals::Deck(c.number);
    ASSERT_EQ(deck.ListPile.size(), 8u);
    for (std::size_t column = 0; column < 8; ++column) {
      EXPECT_EQ(test::Names(deck.ListPile[column].ListCardInPile), c.columns[column])
          << "deal " << c.number << ", column " << column;
    }
  }
}

TEST(ClassicDeals, EveryDealIsAFullDeck) {
  // 2147483647 is the largest signed 32-bit value, where overflow in the arithmetic would show.
  for (std::uint32_t number : {1u, 617u, 32000u, 2147483647u}) {
    std::vector<int> cards = ClassicDeals::Cards(number);
    std::sort(cards.begin(), cards.end());
    // Once sorted, place i must hold card i; with two 5s and no 6, place 6 would hold 5.
    for (int i = 0; i < 52; ++i) ASSERT_EQ(cards[static_cast<std::size_t>(i)], i) << "deal " << number;
  }
}

}  // namespace
}  // namespace freecell::solver
