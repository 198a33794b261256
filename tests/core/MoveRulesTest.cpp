#include <gtest/gtest.h>

#include "TestBoards.h"
#include "core/BoardMoves.h"
#include "core/MoveRules.h"

namespace freecell {
namespace {

using test::Id;
using test::MakeDeck;

TEST(MoveLimit, FreeCellsAddOneAndEmptyColumnsDouble) {
  struct Case {
    int f, e;
    long long onto, ontoEmpty;
  };
  const Case cases[] = {{0, 0, 1, 0}, {4, 0, 5, 0}, {0, 1, 2, 1}, {2, 1, 6, 3},
                        {4, 1, 10, 5}, {4, 2, 20, 10}, {1, 3, 16, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(MoveLimit(c.f, c.e), c.onto) << c.f << "," << c.e;
    EXPECT_EQ(MoveLimitToEmptyPile(c.f, c.e), c.ontoEmpty) << c.f << "," << c.e;
  }
}

// Column 0 holds a six-card run from QH; column 1 takes it; column 7 is empty;
// two free cells are occupied: F = 2, E = 1.
DeckData RunBoard() {
  return MakeDeck({"2D QH JS TH 9S 8H 7S", "KS", "3C", "4C", "5C", "6C", "8D", ""}, {"AC", "AD"});
}

TEST(ColumnTargetRule, LengthLimitsAndFitDecideAColumnMove) {
  struct Case {
    const char* card;
    int target;
    PileMoveVerdict verdict;
    long long limit;
  };
  const Case cases[] = {
      {"QH", 1, PileMoveVerdict::Allowed, 0},              // six cards onto a fitting card
      {"2D", 1, PileMoveVerdict::NotFitting, 0},           // the base card does not fit a king
      {"9S", 7, PileMoveVerdict::Allowed, 0},              // three cards onto the empty column
      {"TH", 7, PileMoveVerdict::TooLongForEmptyPile, 3},  // four cards are one too many
      {"7S", 6, PileMoveVerdict::Allowed, 0},              // a black 7 onto a red 8
      {"7S", 2, PileMoveVerdict::NotFitting, 0},
      {"8H", 0, PileMoveVerdict::NotMovable, 0},           // onto its own column
  };
  for (const Case& c : cases) {
    const DeckData deck = RunBoard();
    const PileMoveCheck check =
        MoveRules::CheckPileToPile(deck, *deck.FindCard(Id(deck, c.card)), deck.ListPile[c.target], false);
    EXPECT_EQ(check.verdict, c.verdict) << c.card << " -> " << c.target;
    EXPECT_EQ(check.limit, c.limit) << c.card << " -> " << c.target;
  }
}

TEST(ColumnTargetRule, ARunLongerThanTheLimitStaysOnANonEmptyTarget) {
  // No free cell and no empty column: only single cards move.
  const DeckData deck = MakeDeck({"8H 7S", "8D", "2C", "3C", "4C", "5C", "6C", "9C"}, {"AC", "AD", "AH", "AS"});
  const CardData& eight = *deck.FindCard(Id(deck, "8H"));
  EXPECT_EQ(MoveRules::CheckPileToPile(deck, eight, deck.ListPile[7], false).verdict, PileMoveVerdict::NotMovable);
  EXPECT_FALSE(MoveRules::IsCanDragCard(deck, eight));
  EXPECT_TRUE(MoveRules::IsCanDragCard(deck, *deck.FindCard(Id(deck, "7S"))));
}

TEST(DragPermission, RunsMustAlternateAndFreeCellCardsAlwaysGo) {
  const DeckData deck = MakeDeck({"5H 4S 3C", "KD"}, {"9H"}, {"AS"});
  EXPECT_FALSE(MoveRules::IsCanDragCard(deck, *deck.FindCard(Id(deck, "5H"))));
  EXPECT_FALSE(MoveRules::IsCanDragCard(deck, *deck.FindCard(Id(deck, "4S"))));
  EXPECT_TRUE(MoveRules::IsCanDragCard(deck, *deck.FindCard(Id(deck, "3C"))));
  EXPECT_TRUE(MoveRules::IsCanDragCard(deck, *deck.FindCard(Id(deck, "9H"))));
  EXPECT_FALSE(MoveRules::IsCanDragCard(deck, *deck.FindCard(Id(deck, "AS"))));
  EXPECT_TRUE(MoveRules::IsCardMovable(deck, *deck.FindCard(Id(deck, "AS"))));
  EXPECT_FALSE(MoveRules::IsCardMovable(deck, *deck.FindCard(Id(deck, "5H"))));
}

TEST(SearchTests, ACardOnAFittingCardIsOnlyOfferedWhenSkippingTheParent) {
  const DeckData deck = MakeDeck({"KD 7S 6H", "7C", "8C"});
  const CardData& six = *deck.FindCard(Id(deck, "6H"));
  EXPECT_TRUE(MoveRules::IsCanMoveToPileSkipParent(deck, six, deck.ListPile[1]));
  EXPECT_FALSE(MoveRules::IsCanMoveToPile(deck, six, deck.ListPile[1]));
  EXPECT_FALSE(MoveRules::IsCanMoveToPileSkipParent(deck, six, deck.ListPile[2]));
  // The base card of a column has no parent to reject it.
  const DeckData lone = MakeDeck({"6H", "7C"});
  EXPECT_TRUE(MoveRules::IsCanMoveToPile(lone, *lone.FindCard(0), lone.ListPile[1]));
}

TEST(SearchTests, AFreeCellCardGoesOnAnyEmptyOrFittingColumn) {
  const DeckData deck = MakeDeck({"", "7C", "7H"}, {"6D"});
  const CardData& six = *deck.FindCard(Id(deck, "6D"));
  EXPECT_TRUE(MoveRules::IsCanMoveCardSlotToPile(six, deck.ListPile[0]));
  EXPECT_TRUE(MoveRules::IsCanMoveCardSlotToPile(six, deck.ListPile[1]));
  EXPECT_FALSE(MoveRules::IsCanMoveCardSlotToPile(six, deck.ListPile[2]));
}

TEST(FoundationRule, AcesStartEmptyFoundationsAndSuitsClimbByOne) {
  struct Case {
    std::vector<std::string> foundations;
    const char* card;
    int searched;        // RequestCheckCanMoveToFoundation
    int dropOn;          // a drop onto this foundation ...
    bool dropAccepted;   // ... is accepted
  };
  const Case cases[] = {
      {{}, "AH", 0, 2, true},                 // any ace on any empty foundation; a tap picks the lowest
      {{"AS"}, "AD", 1, 0, false},            // an ace never goes on a non-empty foundation
      {{"", "AH"}, "AC", 0, 0, true},         // a foundation emptied by undo takes the next ace first
      {{}, "2S", -1, 0, false},               // a two never starts a foundation
      {{"AS", "AH"}, "2H", 1, 1, true},
      {{"AS", "AH"}, "2C", -1, 0, false},     // same rank, other suit
      {{"AS 2S"}, "4S", -1, 0, false},        // ranks climb by exactly one
  };
  for (const Case& c : cases) {
    const DeckData deck = MakeDeck({c.card, "KD"}, {}, c.foundations);
    const CardData& card = *deck.FindCard(Id(deck, c.card));
    EXPECT_EQ(MoveRules::FindFoundationFor(deck, card), c.searched) << c.card;
    EXPECT_EQ(MoveRules::CanMoveToFoundation(deck, card, c.dropOn), c.dropAccepted) << c.card;
  }
}

TEST(FoundationRule, OnlyTheExposedCardOfAColumnGoesHome) {
  DeckData deck = MakeDeck({"3H 2S", "KD"}, {}, {"AH 2H", "AS"});
  const int three = Id(deck, "3H");
  EXPECT_EQ(MoveRules::FindFoundationFor(deck, *deck.FindCard(three)), -1);
  EXPECT_FALSE(MoveRules::CanMoveToFoundation(deck, *deck.FindCard(three), 0));
  ASSERT_TRUE(BoardMoves::ToFoundation(deck, Id(deck, "2S"), 1));
  EXPECT_TRUE(MoveRules::CanMoveToFoundation(deck, *deck.FindCard(three), 0));
}

}  // namespace
}  // namespace freecell
