// The generator's dealing and shuffling: the board it deals and the pinned random shuffle.

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/dealgen/DealSolver.h"

namespace freecell::tools {
namespace {

std::vector<int> Ordered() {
  std::vector<int> cards(52);
  for (int i = 0; i < 52; ++i) cards[static_cast<std::size_t>(i)] = i;
  return cards;
}

TEST(DealgenDeal, OrderedListPutsAcesAndTwosAtTheBasesKingsAndQueensOnTop) {
  DealSolver tool;
  const freecell::DeckData board = tool.ParseListNumberToDeckData(Ordered());
  ASSERT_EQ(board.ListPile.size(), 8u);
  for (const PileData& pile : board.ListPile) {
    EXPECT_EQ(pile.Size(), pile.Id < 4 ? 7 : 6);
    EXPECT_EQ(pile.ListCardInPile.front()->NumberID, pile.Id) << "base of column " << pile.Id;
    EXPECT_EQ(pile.GetLastCardRealTime()->NumberID, pile.Id < 4 ? 48 + pile.Id : 40 + pile.Id);
  }
  // Card 0 is the base of column 0, card 51 the exposed card of column 3.
  EXPECT_EQ(board.ListPile[0].ListCardInPile.front()->ID, 0);
  EXPECT_EQ(board.ListPile[3].GetLastCardRealTime()->ID, 51);
  EXPECT_EQ(board.GetTotalEmptyFreeCell(), 4);
  EXPECT_EQ(board.GetTotalEmptyPile(), 0);
  EXPECT_FALSE(board.IsCompleted());
}

TEST(DealgenShuffle, ShuffleIsAPermutationAndPinnedForASeed) {
  DealSolver tool;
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

}  // namespace
}  // namespace freecell::tools
