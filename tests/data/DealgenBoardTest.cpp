// The solver board: dealing, move limits, target rules and the searches the solver uses.

#include <gtest/gtest.h>

#include "tools/dealgen/SolverBoard.h"
#include "tools/dealgen/ToolsCheat.h"

namespace freecell::tools {
namespace {

// NumberID = rank * 4 + suit; suits 0, 1 black, 2, 3 red.
constexpr int Card(int rank, int suit) { return (rank - 1) * 4 + suit; }
constexpr int kBlack = 0, kBlack2 = 1, kRed = 2, kRed2 = 3;
constexpr std::array<int, 4> kNoSlots{-1, -1, -1, -1};
constexpr std::array<int, 4> kNoFoundations{-1, -1, -1, -1};

std::vector<int> Ordered() {
  std::vector<int> cards(52);
  for (int i = 0; i < 52; ++i) cards[static_cast<std::size_t>(i)] = i;
  return cards;
}

TEST(SolverBoardDeal, OrderedListPutsAcesAndTwosAtTheBasesKingsAndQueensOnTop) {
  SolverBoard board;
  board.Deal(Ordered(), 8);
  for (int pile = 0; pile < 8; ++pile) {
    const auto& cards = board.Pile(pile);
    EXPECT_EQ(cards.size(), pile < 4 ? 7u : 6u);
    EXPECT_EQ(board.NumberOf(cards.front()), pile) << "base of column " << pile;
    EXPECT_EQ(board.NumberOf(cards.back()), pile < 4 ? 48 + pile : 40 + pile);
  }
  // Card 0 is the base of column 0, card 51 the exposed card of column 3.
  EXPECT_EQ(board.Pile(0).front(), 0);
  EXPECT_EQ(board.Pile(3).back(), 51);
  EXPECT_EQ(board.GetTotalEmptyFreeCell(), 4);
  EXPECT_EQ(board.GetTotalEmptyPile(), 0);
  EXPECT_FALSE(board.IsCompleted());
}

TEST(SolverBoardShuffle, ShuffleIsAPermutationAndPinnedForASeed) {
  ToolsCheat tool;
  tool.random = DealRandom(1009, 0);
  const std::vector<int> first = tool.GenerateListNumber();
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Ordered());
  tool.random = DealRandom(1009, 0);
  EXPECT_EQ(tool.GenerateListNumber(), first) << "the same stream gives the same deal";
  tool.random = DealRandom(1009, 1);
  EXPECT_NE(tool.GenerateListNumber(), first) << "the next candidate gets another deal";
  // Pinned: changing the random source or the shuffle changes every shipped deal.
  const std::vector<int> head(first.begin(), first.begin() + 8);
  EXPECT_EQ(head, (std::vector<int>{17, 10, 4, 36, 13, 45, 34, 11}));
}

struct LimitCase {
  int freeCells, emptyPiles, onColumn, onEmpty;
};

TEST(SolverBoardLimits, RunLimitsByFreeCellsAndEmptyColumns) {
  const LimitCase cases[] = {{0, 0, 1, 0}, {4, 0, 5, 0},  {0, 1, 2, 1},  {2, 1, 6, 3},
                             {4, 1, 10, 5}, {4, 2, 20, 10}, {1, 3, 16, 8}};
  // A 13-card ordered run K..A in alternating colours.
  std::vector<int> run;
  for (int rank = 13; rank >= 1; --rank) run.push_back(Card(rank, rank % 2 ? kRed : kBlack));
  SolverBoard board;
  board.SetLayout({run}, kNoSlots, kNoFoundations);
  for (const LimitCase& c : cases) {
    for (int length = 1; length <= 13; ++length) {
      const int index = 13 - length;
      EXPECT_EQ(board.IsCanMoveAt(0, index, c.freeCells, c.emptyPiles), length <= c.onColumn)
          << "F=" << c.freeCells << " E=" << c.emptyPiles << " run of " << length;
      EXPECT_EQ(board.IsCanMoveAtThisToEmptyPile(0, index, c.freeCells, c.emptyPiles),
                length <= c.onEmpty)
          << "F=" << c.freeCells << " E=" << c.emptyPiles << " run of " << length;
    }
  }
}

TEST(SolverBoardRules, RunsMustAlternateColourAndDescend) {
  SolverBoard board;
  // red 5, black 4, black 3: ranks descend but colours do not alternate.
  board.SetLayout({{Card(5, kRed), Card(4, kBlack), Card(3, kBlack2)},
                   {Card(5, kRed), Card(4, kBlack), Card(3, kRed2)}},
                  kNoSlots, kNoFoundations);
  EXPECT_FALSE(board.IsCanMoveAt(0, 0, 4, 0));
  EXPECT_FALSE(board.IsCanMoveAt(0, 1, 4, 0));
  EXPECT_TRUE(board.IsCanMoveAt(0, 2, 4, 0));
  EXPECT_TRUE(board.IsCanMoveAt(1, 0, 4, 0)) << "red 5, black 4, red 3 is a run";
}

TEST(SolverBoardRules, ParentRejectionOnlyInTheSearchTest) {
  SolverBoard board;
  // Column 0: black 7, red 6. Column 1: black 7 (of the other black suit).
  board.SetLayout({{Card(7, kBlack), Card(6, kRed)}, {Card(7, kBlack2)}}, kNoSlots,
                  kNoFoundations);
  const int red6 = board.IdOfNumber(Card(6, kRed));
  EXPECT_TRUE(board.IsCanMoveToPileSkipParent(red6, 1));
  EXPECT_FALSE(board.IsCanMoveToPile(red6, 1));
}

TEST(SolverBoardRules, FoundationTakesAcesOnEmptyAndNextRankOfTheSuit) {
  SolverBoard board;
  board.SetLayout({{Card(2, kRed)}, {Card(1, kBlack)}, {Card(3, kRed), Card(2, kBlack)}},
                  kNoSlots, {Card(1, kRed), -1, -1, -1});
  EXPECT_EQ(board.RequestCheckCanMoveToFoundation(board.IdOfNumber(Card(2, kRed))), 0);
  EXPECT_EQ(board.RequestCheckCanMoveToFoundation(board.IdOfNumber(Card(1, kBlack))), 1)
      << "an ace goes to the first empty foundation";
  EXPECT_EQ(board.RequestCheckCanMoveToFoundation(board.IdOfNumber(Card(2, kBlack))), -1);
  // The drop form: a two never on an empty foundation, an ace never on a full one; a card
  // under another never moves home.
  EXPECT_FALSE(board.RequestCheckCanMoveToFoundationWithId(board.IdOfNumber(Card(2, kRed)), 1));
  EXPECT_FALSE(
      board.RequestCheckCanMoveToFoundationWithId(board.IdOfNumber(Card(1, kBlack)), 0));
  EXPECT_FALSE(board.RequestCheckCanMoveToFoundationWithId(board.IdOfNumber(Card(3, kRed)), 0));
  EXPECT_TRUE(board.RequestCheckCanMoveToFoundationWithId(board.IdOfNumber(Card(2, kRed)), 0));
  EXPECT_EQ(board.Foundation(0).size(), 2u);
}

TEST(SolverBoardSearches, LoneCardListsEveryFittingColumnInScanOrder) {
  SolverBoard board;
  // Column 2 holds a lone black 9; red 10s are exposed on columns 0 and 3.
  board.SetLayout({{Card(10, kRed)}, {Card(4, kRed)}, {Card(9, kBlack)}, {Card(10, kRed2)}},
                  kNoSlots, kNoFoundations);
  std::vector<StepData> out;
  board.RequestFindCardOnPileMoveOnPileToMakeEmptyPile(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].IdCard, board.IdOfNumber(Card(9, kBlack)));
  EXPECT_EQ(out[0].ListPileCanMove, (std::vector<int>{3, 0}));
  EXPECT_EQ(out[0].IdPile, 2);
  EXPECT_EQ(out[0].Id, 2) << "running number of the single-card columns met";
}

TEST(SolverBoardSearches, FreeCellSearchSkipsTallColumnsAlreadyInOrder) {
  SolverBoard board;
  board.SetLayout({{Card(13, kRed), Card(8, kBlack), Card(7, kRed)},  // skipped
                   {Card(8, kBlack), Card(7, kRed)},                  // only two cards
                   {Card(12, kRed), Card(5, kBlack), Card(9, kRed)}},  // not in order
                  {Card(1, kBlack), -1, -1, -1}, kNoFoundations);
  std::vector<StepData> out;
  board.RequestFindCardOnPileToMoveToFreeCell(out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].IdCard, board.Pile(1).back());
  EXPECT_EQ(out[1].IdCard, board.Pile(2).back());
  for (const StepData& s : out) {
    EXPECT_EQ(s.TargetLocation, CardLocation::InEmptySlot);
    EXPECT_EQ(s.IdTarget, 1) << "the first empty free cell";
  }
}

TEST(SolverBoardSearches, FillEmptyColumnOffersTheOrderedTailThatFits) {
  SolverBoard board;
  // F = 0, E = 1: one card fits an empty column. Column 0 ends in an ordered 6-5; column 1
  // fits whole and gives nothing.
  board.SetLayout({{Card(12, kBlack), Card(2, kRed), Card(6, kBlack), Card(5, kRed)},
                   {Card(3, kBlack)},
                   {}},
                  {Card(1, kRed), Card(1, kRed2), Card(1, kBlack), Card(1, kBlack2)},
                  kNoFoundations);
  std::vector<StepData> out;
  board.RequestMoveCardToFillPileEmpty(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].IndexCardOnPile, 3) << "limit 1: only the exposed card";
  EXPECT_EQ(out[0].ListPileCanMove, (std::vector<int>{2}));

  // With two free cells open the limit is 3, but only the ordered 6-5 may move together.
  board.SetLayout({{Card(12, kBlack), Card(2, kRed), Card(6, kBlack), Card(5, kRed)},
                   {Card(3, kBlack)},
                   {}},
                  {Card(1, kRed), Card(1, kRed2), -1, -1}, kNoFoundations);
  board.RequestMoveCardToFillPileEmpty(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].IndexCardOnPile, 2);
  EXPECT_TRUE(board.IsOrderedFrom(0, out[0].IndexCardOnPile));
}

TEST(SolverBoardSearches, EmptyColumnSearchListsMovableRunsOntoEveryEmptyColumn) {
  SolverBoard board;
  board.SetLayout({{}, {Card(9, kRed), Card(8, kBlack)}, {}, {Card(4, kRed)}}, kNoSlots,
                  kNoFoundations);
  std::vector<StepData> out;
  board.RequestFindListCardCanMoveOnEmptyPile(out);
  ASSERT_EQ(out.size(), 3u);  // red 9 (with the 8), black 8, red 4
  EXPECT_EQ(out[0].IndexCardOnPile, 0);
  EXPECT_EQ(out[0].ListPileCanMove, (std::vector<int>{2, 0})) << "scan order after column 1";
  EXPECT_EQ(out[2].ListPileCanMove, (std::vector<int>{0, 2}));
}

TEST(SolverBoardMoves, RunOntoEmptyColumnBeyondTheLimitIsRefused) {
  SolverBoard board;
  // F = 0, E = 1: at most one card onto the empty column.
  board.SetLayout({{Card(9, kRed), Card(8, kBlack)}, {}},
                  {Card(1, kRed), Card(1, kRed2), Card(1, kBlack), Card(1, kBlack2)},
                  kNoFoundations);
  const int red9 = board.IdOfNumber(Card(9, kRed));
  EXPECT_FALSE(board.RequestMoveCardPileToNewPile(red9, 1));
  EXPECT_EQ(board.Pile(0).size(), 2u);
  EXPECT_TRUE(board.History().empty());
  EXPECT_TRUE(board.RequestMoveCardPileToNewPile(board.IdOfNumber(Card(8, kBlack)), 1));
  ASSERT_EQ(board.History().size(), 1u);
  EXPECT_EQ(board.History()[0].IdPile, 0);
  EXPECT_EQ(board.History()[0].ListPileCanMove, (std::vector<int>{1}));
}

}  // namespace
}  // namespace freecell::tools
