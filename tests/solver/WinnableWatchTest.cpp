// The in-game watch: after each position it says whether the game can still be won, proven either
// way or not at all, goes back along the line of play to the newest winnable position when the
// game is lost, and forgets positions an undo or a new move took away.

#include <gtest/gtest.h>

#include "SolverBoards.h"
#include "core/BoardMoves.h"
#include "solver/ClassicDeals.h"
#include "solver/Solver.h"
#include "solver/WinnableWatch.h"

namespace freecell::solver {
namespace {

using Status = WinnableWatch::Status;

using test::NoMoveAtAll;

// The deal and the positions after each of the first `count` moves of its solution.
std::vector<DeckData> Line(std::uint32_t deal, std::size_t count) {
  std::vector<DeckData> line{ClassicDeals::Deck(deal)};
  const SolveResult solution = Solver().Solve(line.front());
  for (std::size_t i = 0; i < count && i < solution.steps.size(); ++i) {
    DeckData next = line.back();
    EXPECT_TRUE(BoardMoves::PlayStep(next, solution.steps[i]));
    line.push_back(std::move(next));
  }
  return line;
}

TEST(WinnableWatch, ADealIsWinnableAndItsNextMoveIsKnown) {
  WinnableWatch watch;
  const DeckData deal = ClassicDeals::Deck(1);
  watch.Position(deal, 0);
  EXPECT_EQ(watch.Current(), Status::Unknown) << "nothing is claimed before the solver answers";
  watch.Settle();
  EXPECT_EQ(watch.Current(), Status::Winnable);
  EXPECT_EQ(watch.LastWinnable(), 0);
  ASSERT_TRUE(watch.NextMove().has_value());
  DeckData board = deal;
  EXPECT_TRUE(BoardMoves::PlayStep(board, *watch.NextMove()));
}

TEST(WinnableWatch, ALostPositionPointsBackToTheNewestWinnableOne) {
  WinnableWatch watch;
  const std::vector<DeckData> line = Line(2, 3);
  for (int i = 0; i < 4; ++i) watch.Position(line[static_cast<std::size_t>(i)], i);
  watch.Position(NoMoveAtAll(), 4);
  watch.Settle();
  EXPECT_EQ(watch.Current(), Status::Lost);
  EXPECT_EQ(watch.LastWinnable(), 3);
  EXPECT_FALSE(watch.NextMove().has_value());

  // Undo back to it: known at once, nothing to solve.
  watch.Position(line[3], 3);
  EXPECT_EQ(watch.Current(), Status::Winnable);
  EXPECT_TRUE(watch.NextMove().has_value());
  // A different move from there starts the line afresh.
  watch.Position(line[1], 4);
  EXPECT_EQ(watch.Current(), Status::Unknown);
  watch.Settle();
  EXPECT_EQ(watch.Current(), Status::Winnable);
}

TEST(WinnableWatch, ASolveThatGivesUpClaimsNothing) {
  WinnableWatch watch({.maxStates = 1});
  watch.Position(ClassicDeals::Deck(3), 0);
  watch.Settle();
  EXPECT_EQ(watch.Current(), Status::Unknown);
  EXPECT_EQ(watch.LastWinnable(), -1);
  // A board with no move at all is proven lost even so: there is nothing to search.
  watch.Position(NoMoveAtAll(), 1);
  watch.Settle();
  EXPECT_EQ(watch.Current(), Status::Lost);
}

TEST(WinnableWatch, TheNextPositionCancelsTheSolveOfTheLastOne) {
  WinnableWatch watch;
  watch.Position(ClassicDeals::Deck(11982), 0);  // a long proof, dropped at once
  watch.Position(ClassicDeals::Deck(4), 0);
  watch.Settle();
  EXPECT_EQ(watch.Current(), Status::Winnable);
}

}  // namespace
}  // namespace freecell::solver
