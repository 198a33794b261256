// The deal generator's searches: what each one offers and that every offer is a legal move.

#include <gtest/gtest.h>

#include "TestBoards.h"
#include "core/BoardMoves.h"
#include "core/BoardSearch.h"

namespace freecell {
namespace {

using test::Id;
using test::MakeDeck;

const std::vector<std::string> kFullCells = {"AH", "AD", "AS", "AC"};

TEST(FillEmptyPileSearch, OffersOnlyTheOrderedTailThatFits) {
  struct Case {
    const char* name;
    std::vector<std::string> piles;
    std::vector<std::string> slots;
    int index;  // position offered in column 0
  };
  const Case cases[] = {
      // F = 0, E = 1: one card fits.
      {"limit one", {"QS 2H 6S 5H", "3S", ""}, kFullCells, 3},
      // F = 2, E = 1: three cards fit, but 2H 6S 5H is no run; only 6S 5H may go.
      {"unordered tail", {"QS 2H 6S 5H", "3S", ""}, {"AH", "AD"}, 2},
      {"nothing in order", {"KS QS 9H 5S", "3S", ""}, {"AH", "AD"}, 3},
      // A run longer than the limit gives its last three cards.
      {"run capped by the limit", {"KS 9H 8S 7H 6S", "3S", ""}, {"AH", "AD"}, 2},
  };
  for (const Case& c : cases) {
    const DeckData deck = MakeDeck(c.piles, c.slots);
    const BoardSearch::Steps steps = BoardSearch::RequestMoveCardToFillPileEmpty(deck);
    ASSERT_EQ(steps.size(), 1u) << c.name << ": column 1 fits whole and gives nothing";
    EXPECT_EQ(steps[0].IdPile, 0) << c.name;
    EXPECT_EQ(steps[0].IndexCardOnPile, c.index) << c.name;
    EXPECT_EQ(steps[0].IdCard, deck.ListPile[0].ListCardInPile[c.index]->ID) << c.name;
    EXPECT_EQ(steps[0].ListPileCanMove, (std::vector<int>{2})) << c.name;
    DeckData played = deck;
    EXPECT_TRUE(BoardMoves::PlayStep(played, steps[0])) << c.name;
    EXPECT_EQ(played.ListPile[2].Size(), deck.ListPile[0].Size() - c.index) << c.name;
  }
}

TEST(FillEmptyPileSearch, EveryEmptyColumnInOrderAndNothingWithoutOne) {
  const DeckData deck = MakeDeck({"", "QS 2H 6S 5H", "", "3S"}, kFullCells);
  const BoardSearch::Steps steps = BoardSearch::RequestMoveCardToFillPileEmpty(deck);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].ListPileCanMove, (std::vector<int>{0, 2}));
  EXPECT_EQ(steps[0].IndexCardOnPile, 2) << "F = 0, E = 2: two cards fit";
  EXPECT_TRUE(BoardSearch::RequestMoveCardToFillPileEmpty(MakeDeck({"QS 2H 6S 5H", "3S"})).empty());
}

TEST(SolverSearches, LoneCardListsEveryFittingColumnInScanOrder) {
  // A lone black 9 in column 2; red 10s on columns 0 and 3.
  const DeckData deck = MakeDeck({"TH", "4H", "9S", "TD"}, kFullCells);
  const BoardSearch::Steps steps = BoardSearch::RequestFindCardOnPileMoveOnPileToMakeEmptyPile(deck);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].IdCard, Id(deck, "9S"));
  EXPECT_EQ(steps[0].ListPileCanMove, (std::vector<int>{3, 0}));
  EXPECT_EQ(steps[0].Id, 2) << "running number of the single-card columns met";
}

TEST(SolverSearches, FreeCellSearchLeavesTallColumnsThatAreInOrder) {
  const DeckData deck = MakeDeck({"KH 8S 7H", "8C 7D", "QH 5S 9H"}, {"AS"});
  const BoardSearch::Steps steps = BoardSearch::RequestFindCardOnPileToMoveToFreeCell(deck);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].IdCard, Id(deck, "7D")) << "two cards are not tall";
  EXPECT_EQ(steps[1].IdCard, Id(deck, "9H"));
  for (const StepData& step : steps) {
    EXPECT_EQ(step.TargetLocation, CardLocation::InEmptySlot);
    EXPECT_EQ(step.IdTarget, 1) << "the first empty free cell";
  }
}

TEST(SolverSearches, EmptyColumnSearchListsMovableRunsOntoEveryEmptyColumn) {
  const DeckData deck = MakeDeck({"", "9H 8S", "", "4H"});
  const BoardSearch::Steps steps = BoardSearch::RequestFindListCardCanMoveOnEmptyPile(deck);
  ASSERT_EQ(steps.size(), 3u);  // 9H with the 8S, 8S, 4H
  EXPECT_EQ(steps[0].IdCard, Id(deck, "9H"));
  EXPECT_EQ(steps[0].ListPileCanMove, (std::vector<int>{2, 0})) << "scan order after column 1";
  EXPECT_EQ(steps[2].ListPileCanMove, (std::vector<int>{0, 2}));
}

}  // namespace
}  // namespace freecell
