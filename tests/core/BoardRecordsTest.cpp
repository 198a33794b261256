/*
 * Checks the board's data records one by one: card numbering, columns, free cells, foundations and
 * the whole deck. Boards are spelled as text columns through MakeDeck, and BoardMoves supplies
 * real moves where a test needs the position fields to change along with the containers.
 */
#include <gtest/gtest.h>

#include "TestBoards.h"
#include "core/BoardMoves.h"
#include "core/DeckData.h"

namespace freecell {
namespace {

using test::Id;
using test::MakeDeck;

TEST(CardNumbering, RankSuitAndColourFollowTheNumber) {
  struct Case {
    int number;
    int rank;
    int suit;
    bool red;
  };
  // A number is rank * 4 + suit, with suits 2 and 3 red: 47 is 11 * 4 + 3, a red card of rank 11,
  // and 29 is 7 * 4 + 1, a black one.
  const Case cases[] = {{0, 0, 0, false}, {3, 0, 3, true}, {4, 1, 0, false}, {6, 1, 2, true},
                        {47, 11, 3, true}, {48, 12, 0, false}, {51, 12, 3, true}, {29, 7, 1, false}};
  for (const Case& c : cases) {
    const CardData card(0, c.number);
    EXPECT_EQ(card.Rank(), c.rank) << c.number;
    EXPECT_EQ(card.GetTypeCard(), c.suit) << c.number;
    EXPECT_EQ(card.IsRed(), c.red) << c.number;
  }
}

TEST(CardNumbering, ConstructorsSetThePositionFields) {
  const CardData empty;
  EXPECT_EQ(empty.CurrentPileStay, -1);
  EXPECT_EQ(empty.LastPileStay, -1);
  EXPECT_EQ(empty.SlotId, -1);
  const CardData dealt(5, 9, CardStatus::Open, CardLocation::InPile);
  // This constructor starts LastPileStay at 0, not at the -1 of an empty card, while
  // CurrentPileStay is -1 in both.
  EXPECT_EQ(dealt.LastPileStay, 0);
  EXPECT_EQ(dealt.CurrentPileStay, -1);
}

TEST(PileRecord, OrderedRunsAlternateColourAndDescend) {
  struct Case {
    const char* column;
    bool ordered;
  };
  // An empty or single-card column counts as ordered. 5H 4S 3C fails on its last pair, both black,
  // and 9S 7H fails on the skipped rank although the colours alternate.
  const Case cases[] = {{"", true},        {"7S", true},       {"8H 7S 6D", true}, {"8H 7H", false},
                        {"5H 4S 3C", false}, {"9S 7H", false}, {"KD QC JH TS 9D", true}};
  for (const Case& c : cases) {
    DeckData deck = MakeDeck({c.column});
    EXPECT_EQ(deck.ListPile[0].IsCardOnIncreasing(), c.ordered) << c.column;
  }
}

TEST(SlotRecord, FirstEmptyCellIsFound) {
  DeckData deck = MakeDeck({"AS"}, {"", ""});
  EXPECT_EQ(deck.SlotCard.GetEmptySlotId(), 0);
  deck = MakeDeck({"AS"}, {"2S", "3S"});
  EXPECT_EQ(deck.SlotCard.GetEmptySlotId(), 2);
  deck = MakeDeck({"AS"}, {"2S", "3S", "4S", "5S"});
  EXPECT_EQ(deck.SlotCard.GetEmptySlotId(), -1);
  CardData extra(99, 10);
  EXPECT_FALSE(deck.SlotCard.AddCardToSlot(1, extra));
  EXPECT_FALSE(deck.SlotCard.AddCardToSlot(7, extra));
}

TEST(CardPlaces, FieldsFollowTheCardThroughColumnCellAndFoundation) {
  DeckData deck = MakeDeck({"KS", "QS", "TH AH", "9C", "8C", "JC"});
  const int ace = Id(deck, "AH");
  ASSERT_TRUE(BoardMoves::ToSlot(deck, ace, 1));
  // The same card object is read again after the next move, so this reference relies on moves
  // keeping cards in place.
  const CardData& card = *deck.FindCard(ace);
  EXPECT_EQ(card.CurrentPileStay, -1);
  EXPECT_EQ(card.SlotId, 1);
  EXPECT_EQ(card.Location, CardLocation::InEmptySlot);
  ASSERT_TRUE(BoardMoves::ToFoundation(deck, ace, 0));
  EXPECT_EQ(card.SlotId, -1);
  EXPECT_EQ(card.Location, CardLocation::InFoundation);

  const int ten = Id(deck, "TH");
  // Possible only now that the ace on top of it has left column 2; the red ten goes on the black
  // jack.
  ASSERT_TRUE(BoardMoves::PileToPile(deck, ten, 5));
  EXPECT_EQ(deck.FindCard(ten)->LastPileStay, 2);
  EXPECT_EQ(deck.FindCard(ten)->CurrentPileStay, 5);
}

TEST(DeckRecord, CompletedOnlyWhenEveryFoundationHoldsThirteen) {
  DeckData deck = MakeDeck({});
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 13; ++rank) {
      deck.ListFoundation[suit].AddCardToFoundation(
          deck.CreateCard(suit * 13 + rank, rank * 4 + suit, CardStatus::Open, CardLocation::InStock));
    }
  }
  EXPECT_TRUE(deck.IsCompleted());
  deck.ListFoundation[2].RemoveCard();
  EXPECT_FALSE(deck.IsCompleted());
}

TEST(DeckRecord, CopyOwnsItsOwnCards) {
  const DeckData original = MakeDeck({"KS QH", "5C"});
  DeckData copy = original;
  ASSERT_TRUE(BoardMoves::ToSlot(copy, Id(copy, "QH"), 0));
  EXPECT_EQ(original.ListPile[0].Size(), 2);
  EXPECT_TRUE(original.SlotCard.ListSlot[0].IsEmpty);
  EXPECT_EQ(copy.ListPile[0].Size(), 1);
  EXPECT_NE(copy.FindCard(0), original.FindCard(0));
  // A pointer copied as it stands would still lead to the original's card; the cell must point at
  // the copy's own.
  EXPECT_EQ(copy.SlotCard.ListSlot[0].CardData, copy.FindCard(Id(copy, "QH")));
}

TEST(DeckRecord, CountsEmptyColumnsAndCells) {
  const DeckData deck = MakeDeck({"KS", "", "", "2H"}, {"3S", "", "4D", ""});
  EXPECT_EQ(deck.GetTotalEmptyPile(), 2);
  EXPECT_EQ(deck.GetTotalEmptyFreeCell(), 2);
}

}  // namespace
}  // namespace freecell
