// What the solver answers: solutions that the game's own rules play to a win, "unsolvable" only
// for boards whose every reachable position was searched, and an honest "gave up" at any limit.

#include <gtest/gtest.h>

#include <thread>

#include "core/BoardMoves.h"
#include "SolverBoards.h"
#include "core/TestBoards.h"
#include "solver/ClassicDeals.h"
#include "solver/Solver.h"

namespace freecell::solver {
namespace {

using test::NoMoveAtAll;
using test::ThreePositionsOnly;

// Plays the steps on a copy of the board with the game's rules; true when the last one wins.
::testing::AssertionResult WinsWith(const DeckData& deck, const std::vector<StepData>& steps) {
  DeckData board = deck;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Steps are counted from 1 in the message, so index 0 is reported as step 1.
    if (!BoardMoves::PlayStep(board, steps[i])) return ::testing::AssertionFailure() << "step " << i + 1 << " refused";
  }
  // Legal steps alone are not enough: a list that stops early fails here, and an empty list passes
  // only for a board that is already complete.
  if (!board.IsCompleted()) return ::testing::AssertionFailure() << "the steps end before the win";
  return ::testing::AssertionSuccess();
}

TEST(SolverVerdict, ClassicDealsAreSolvedWithMovesTheRulesAccept) {
  // One solver takes all 40 deals in turn, so a solve must not be disturbed by what the one before
  // it left behind.
  Solver solver;
  for (std::uint32_t deal = 1; deal <= 40; ++deal) {
    const DeckData deck = ClassicDeals::Deck(deal);
    const SolveResult result = solver.Solve(deck);
    // Stops the test at the first unsolved deal, since the checks below only make sense for a
    // solution.
    ASSERT_EQ(result.verdict, SolveVerdict::Solved) << "deal " << deal;
    EXPECT_TRUE(WinsWith(deck, result.steps)) << "deal " << deal;
    EXPECT_GT(result.figures.states, 0u);
  }
}

TEST(SolverVerdict, AGameInProgressIsSolvedFromWhereItStands) {
  // Deal 5 after the first 30 moves of its own solution, plus a card back out of the cells.
  Solver solver;
  const DeckData deal = ClassicDeals::Deck(5);
  const SolveResult first = solver.Solve(deal);
  ASSERT_EQ(first.verdict, SolveVerdict::Solved);
  DeckData board = deal;
  // PlayStep changes the board in place, and a refused step ends the test at once. The solution
  // must have at least 30 steps, as the index is not checked.
  for (std::size_t i = 0; i < 30; ++i) ASSERT_TRUE(BoardMoves::PlayStep(board, first.steps[i]));
  const SolveResult rest = solver.Solve(board);
  ASSERT_EQ(rest.verdict, SolveVerdict::Solved);
  // Checked from the board in mid-game, not from the deal: the new steps have to begin where the
  // first 30 ended.
  EXPECT_TRUE(WinsWith(board, rest.steps));
}

TEST(SolverVerdict, BoardsWithNoWinAreProvenUnsolvable) {
  struct Case {
    const char* name;
    DeckData deck;
    // Upper bound for the positions the solver may count, so a proof that searches far more than
    // the board needs fails even when its verdict is right.
    std::uint64_t mostStates;
  };
  // The bounds for the small boards are exact counts. With no legal move there is only the
  // starting position; with the loose 8S there are three: on its own column, on 9H and on 9D. The
  // bound for the classic deal is just a generous ceiling.
  const Case cases[] = {
      {"classic deal 11982", ClassicDeals::Deck(11982), 10'000'000},
      {"no legal move", NoMoveAtAll(), 1},
      {"one card going to and fro", ThreePositionsOnly(), 3},
  };
  Solver solver;
  for (const Case& c : cases) {
    const SolveResult result = solver.Solve(c.deck);
    EXPECT_EQ(result.verdict, SolveVerdict::ProvenUnsolvable) << c.name;
    EXPECT_TRUE(result.steps.empty()) << c.name;
    EXPECT_LE(result.figures.states, c.mostStates) << c.name;
  }
}

TEST(SolverVerdict, EveryLimitEndsInGaveUpWithItsReason) {
  struct Case {
    const char* name;
    SolveLimits limits;
    GaveUpReason reason;
  };
  // Each case sets one limit and leaves the others at their defaults, so the reason can be told
  // apart. One byte and a billionth of a second are used up almost at once, and 100 positions are
  // far fewer than this deal needs.
  const Case cases[] = {
      {"positions", {.maxStates = 100}, GaveUpReason::StateLimit},
      {"memory", {.maxBytes = 1}, GaveUpReason::MemoryLimit},
      {"time", {.maxSeconds = 1e-9}, GaveUpReason::TimeLimit},
  };
  const DeckData deck = ClassicDeals::Deck(11982);  // needs tens of thousands of positions to settle
  for (const Case& c : cases) {
    // Limits are given when the solver is built, so each case needs a solver of its own.
    Solver solver(c.limits);
    const SolveResult result = solver.Solve(deck);
    EXPECT_EQ(result.verdict, SolveVerdict::GaveUp) << c.name;
    EXPECT_EQ(result.reason, c.reason) << c.name;
    EXPECT_TRUE(result.steps.empty()) << c.name;
  }
}

TEST(SolverVerdict, ACancelledSolveGivesUp) {
  const DeckData deck = ClassicDeals::Deck(11982);
  std::atomic<bool> cancel{true};
  Solver solver;
  // The flag is already set when the solve begins, so it has to be noticed without any change
  // during the search.
  const SolveResult before = solver.Solve(deck, &cancel);
  EXPECT_EQ(before.verdict, SolveVerdict::GaveUp);
  EXPECT_EQ(before.reason, GaveUpReason::Cancelled);

  // From another thread while it runs.
  cancel = false;
  SolveResult during;
  // The worker writes to during and reads deck and cancel by reference, so all of them have to
  // outlive the thread.
  std::thread worker([&] { during = solver.Solve(deck, &cancel); });
  // This may happen before the worker has begun its solve or in the middle of it. Both orders must
  // end in the same verdict, so the test needs no waiting.
  cancel = true;
  // The result may be read only after the join; before it the worker could still be writing to it.
  worker.join();
  EXPECT_EQ(during.verdict, SolveVerdict::GaveUp);
  EXPECT_EQ(during.reason, GaveUpReason::Cancelled);
}

TEST(SolverVerdict, BoardsThatAreNotGamePositionsAreRefusedWithTheReason) {
  struct Case {
    const char* name;
    DeckData deck;
    const char* problem;
  };
  // The three boards below start from a valid deal and differ from it in one respect each, so the
  // expected message can only come from that change.
  DeckData faceDown = ClassicDeals::Deck(1);
  faceDown.ListPile[3].ListCardInPile[2]->Status = CardStatus::Close;  // QD
  DeckData twice = ClassicDeals::Deck(1);
  // Column 0 now begins with the same card as column 1. The columns are numbered from 0, and the
  // second 2D found is the one reported. The card that was overwritten is missing as well, but the
  // duplicate is what the message names.
  twice.ListPile[0].ListCardInPile[0]->NumberID = twice.ListPile[1].ListCardInPile[0]->NumberID;
  DeckData nine = ClassicDeals::Deck(1);
  nine.AddPile();
  const Case cases[] = {
      {"a card missing", freecell::test::MakeDeck({"AS 2S"}), "AC is missing from the board"},
      {"a card twice", twice, "2D is on the board twice (again in column 1)"},
      {"a foundation out of order", freecell::test::MakeDeck({"2S"}, {}, {"AS 3S"}),
       "foundation 0 is not built up by suit from its ace (3S at place 2)"},
      {"a face-down card", faceDown, "QD in column 3 is face down; the solver plays open cards only"},
      {"nine columns", nine, "the board has 9 columns; the solver plays 1 to 8"},
  };
  Solver solver;
  for (const Case& c : cases) {
    const SolveResult result = solver.Solve(c.deck);
    // A refused board counts as given up, not as unsolvable, because nothing has been proven about
    // it.
    EXPECT_EQ(result.verdict, SolveVerdict::GaveUp) << c.name;
    EXPECT_EQ(result.reason, GaveUpReason::InvalidPosition) << c.name;
    EXPECT_EQ(result.message, c.problem) << c.name;
  }
}

}  // namespace
}  // namespace freecell::solver
