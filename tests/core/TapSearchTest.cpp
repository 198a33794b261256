/*
 * Checks which move a tap on a card picks and how that move is then played. The table-driven tests
 * build small boards from text, ask the search for a step and compare its target through one
 * shared helper. The last three tests put a board on a headless game instead and tap through its
 * gestures, so the move count, the sound request and the travel of the cards are covered as well.
 * Animations there finish in Settle, so a check placed before it sees the move still pending.
 */
#include <gtest/gtest.h>

#include "TestBoards.h"
#include "core/TapSearch.h"

namespace freecell {
namespace {

using test::Id;
using test::MakeDeck;
using test::Names;
using test::PutOnTable;

struct TapCase {
  const char* name;
  std::vector<std::string> piles, slots, foundations;
  const char* card;
  CardLocation target;  // InStock when the tap finds nothing
  int targetId;         // column, free cell or foundation
};

void ExpectTap(const TapCase& c) {
  const DeckData deck = MakeDeck(c.piles, c.slots, c.foundations);
  // Id throws for a card that is not on the board, so a mistyped case fails there, before the
  // result of FindCard is dereferenced.
  const std::optional<StepData> step = TapSearch::FindTapMove(deck, *deck.FindCard(Id(deck, c.card)));
  if (c.target == CardLocation::InStock) {
    EXPECT_FALSE(step.has_value()) << c.name;
    return;
  }
  // ASSERT returns from this helper only; the loop in the calling test goes on with its remaining
  // cases.
  ASSERT_TRUE(step.has_value()) << c.name;
  EXPECT_EQ(step->TargetLocation, c.target) << c.name;
  // A column move carries its destination in ListPileCanMove, the other moves in IdTarget. With an
  // empty list at(0) throws instead of reading past the end.
  const int target = c.target == CardLocation::InPile ? step->ListPileCanMove.at(0) : step->IdTarget;
  EXPECT_EQ(target, c.targetId) << c.name;
}

TEST(TapSearch, AColumnCardTriesHomeLoneMoveRunMoveFreeCellThenEmptyColumn) {
  // In the tie case the 9S lies in column 2 and both red tens end columns of four cards. Column 5
  // is expected, not column 0, which fits a scan that starts to the right of the card's own column
  // and wraps. In the run head cases 3H would fit on AH 2H, but the 2S on top of it rules out home
  // and the free cells.
  const TapCase cases[] = {
      {"home first", {"KC AS", "2H"}, {}, {}, "AS", CardLocation::InFoundation, 0},
      {"a lone card goes to the shortest fitting column", {"4C 3C TH", "KC", "9S", "5H", "6H", "2H 3H 4D 5D 6D TD"},
       {}, {}, "9S", CardLocation::InPile, 0},
      {"on a tie the first in scan order wins", {"4C 3C 2C TH", "KC", "9S", "5H", "6H", "2H 3H 4D TD"}, {}, {},
       "9S", CardLocation::InPile, 5},
      {"a card on a fitting card still moves to another fitting column", {"7C", "KD 7S 6H", "2D"}, {}, {}, "6H",
       CardLocation::InPile, 0},
      {"the exposed card goes to the first free cell", {"KH 5C", "QD"}, {"2S", "3S"}, {}, "5C",
       CardLocation::InEmptySlot, 2},
      {"with every cell taken: the first empty column after its own", {"", "9D", "2C 5S", ""},
       {"2S", "3S", "4S", "6S"}, {}, "5S", CardLocation::InPile, 3},
      {"nowhere to go", {"9D", "2C 5S", "KH"}, {"2S", "3S", "4S", "6S"}, {}, "5S", CardLocation::InStock, 0},
      {"a run head never goes home or to a cell", {"9C 3H 2S", "KD"}, {}, {"AH 2H"}, "3H", CardLocation::InStock, 0},
      {"a run head may go onto a column", {"9C 3H 2S", "KD", "4C"}, {}, {"AH 2H"}, "3H", CardLocation::InPile, 2},
  };
  for (const TapCase& c : cases) ExpectTap(c);
}

TEST(TapSearch, AFreeCellCardTriesHomeFittingColumnEmptyColumnThenNextCell) {
  // In the wrapping case the 9C sits in cell 3 while cells 0 and 2 are empty; the search goes on
  // from cell 3, so it reaches cell 0 first.
  const TapCase cases[] = {
      {"home first", {"7C", "KD"}, {"", "AS"}, {}, "AS", CardLocation::InFoundation, 0},
      {"the first fitting column in column order", {"8S", "KD", "7C", "7S"}, {"6H"}, {}, "6H", CardLocation::InPile, 2},
      {"then the first empty column", {"8S", "", "KD", ""}, {"6H"}, {}, "6H", CardLocation::InPile, 1},
      {"then the next empty cell, wrapping around", {"8S", "KD"}, {"", "4S", "", "9C"}, {}, "9C",
       CardLocation::InEmptySlot, 0},
      {"all cells full and no column", {"8S", "KD"}, {"2S", "4S", "5S", "9C"}, {}, "9C", CardLocation::InStock, 0},
  };
  for (const TapCase& c : cases) ExpectTap(c);
}

TEST(TapToMove, TheMoveIsCountedBeforeItRunsAndTheRunTravelsTogether) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"2D 9H 8S", "TC", "3C"}));
  ASSERT_TRUE(game.Gestures().Tap(Id(game.Deck(), "9H")));
  // Read before Settle: the move counts as soon as the tap is accepted. The same check after
  // Settle shows that landing does not count it again.
  EXPECT_EQ(game.Board().MyResult.Moves, 1);
  EXPECT_TRUE(game.View().IsGameStarted());
  game.Settle();
  EXPECT_EQ(Names(game.Deck().ListPile[1].ListCardInPile), "TC 9H 8S");
  EXPECT_EQ(game.Board().MyResult.Moves, 1);
}

TEST(TapToMove, ACardThatMayNotBeLiftedIsRefusedAtThePress) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"5H 4S 3C", "6S"}));
  // The 6S would take the 5H, but 4S and 3C are both black, so the cards from 5H down are no run
  // and cannot be lifted together.
  EXPECT_FALSE(game.Gestures().Tap(Id(game.Deck(), "5H")));
  game.Settle();
  EXPECT_EQ(game.Requests().Count("sound", "no_move"), 1);
  EXPECT_EQ(game.Requests().Count("shake"), 0);
  EXPECT_EQ(Names(game.Deck().ListPile[0].ListCardInPile), "5H 4S 3C");
}

TEST(TapToMove, UnknownCardsAreRefused) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KH"}));
  // The board's one card has ID 0, so all three miss: a negative ID, the first one past a full
  // deck's 0 to 51, and one far outside.
  for (int id : {-1, 52, 1000}) {
    EXPECT_FALSE(game.Gestures().Tap(id)) << id;
    EXPECT_FALSE(game.Controller().RequestAutoMoveCard(id, {})) << id;
  }
  game.Settle();
  EXPECT_EQ(game.Board().MyResult.Moves, 0);
}

}  // namespace
}  // namespace freecell
