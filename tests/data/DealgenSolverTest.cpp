// One solver step, one attempt, one judged deal, stored solutions and the tool's undo.

#include <gtest/gtest.h>

#include <atomic>

#include "../core/TestBoards.h"
#include "core/MoveRules.h"
#include "testing/LogCapture.h"
#include "tools/dealgen/DealSolver.h"

namespace freecell::tools {
namespace {

using test::MakeDeck;

// The win window runs from 0 to the attempt count, so 30 attempts give 0 to 30. The seed has a
// fixed default, so two tools built with the same arguments start alike; the per-deal statistics
// test depends on that.
DealSolver MakeTool(int attempts, int steps, std::uint64_t seed = 1009) {
  DealSolver tool;
  tool._timeSolveMap = attempts;
  tool._timeMaxStepCanSolve = steps;
  tool.Seed = seed;
  tool.MinWinRate = 0;
  tool.MaxWinRate = attempts;
  return tool;
}

// Where every card lies (card IDs; -1 for an empty free cell), to compare boards.
std::vector<std::vector<int>> Layout(const freecell::DeckData& deck) {
  // The lists come in a fixed order: columns, then free cells, then foundations. Two boards
  // compare equal only when each card lies in the same place at the same depth.
  std::vector<std::vector<int>> out;
  auto ids = [](const std::vector<CardData*>& cards) {
    std::vector<int> list;
    for (const CardData* card : cards) list.push_back(card->ID);
    return list;
  };
  for (const PileData& pile : deck.ListPile) out.push_back(ids(pile.ListCardInPile));
  // An empty cell still adds a list of one, so later entries keep their index and the same card in
  // another cell gives a different layout.
  for (const Slot& slot : deck.SlotCard.ListSlot) out.push_back({slot.CardData ? slot.CardData->ID : -1});
  for (const FoundationData& foundation : deck.ListFoundation) out.push_back(ids(foundation.ListCard));
  return out;
}

// Sets both the stored deal and the board in play, which must agree before a test runs a step or
// an attempt by hand. Tests that call JudgeCandidate or LoadLevel don't need it.
void PutOnTool(DealSolver& tool, const freecell::DeckData& deck) {
  tool.DeckData = deck;
  tool.Board = deck;
}

TEST(SolverStep, EarlierSearchesWin) {
  // A free-cell ace and an exposed column ace: the free-cell search comes first.
  DealSolver tool = MakeTool(1, 1);
  // Both aces could go home at once, but one call makes one move. Column 0 must therefore keep its
  // AS, while the AC leaves cell 0 for the foundation.
  PutOnTool(tool, MakeDeck({"AS", "5H"}, {"AC"}));
  tool.SolveMapData(tool.Board);
  EXPECT_TRUE(tool.Board.SlotCard.ListSlot[0].IsEmpty);
  EXPECT_EQ(tool.Board.ListPile[0].Size(), 1);
  ASSERT_EQ(tool.LevelDataTest.ListMoveData.size(), 1u);
  EXPECT_EQ(tool.LevelDataTest.ListMoveData[0].TargetLocation, CardLocation::InFoundation);
}

TEST(SolverStep, NoMoveEndsTheAttemptAndRestoresTheDeal) {
  // One card goes to the last free cell; then nothing fits anywhere.
  DealSolver tool = MakeTool(1, 10);
  // All seven cards are black, so none may be placed on another in a column, and there is no ace
  // to start a foundation. The single empty cell is the only target.
  const freecell::DeckData dealt = MakeDeck({"KS 2C", "KC 3S"}, {"9S", "9C", "JS", ""});
  PutOnTool(tool, dealt);
  LogCapture log;
  // Ten steps are allowed, so the attempt ends because no move is left and not because the step
  // limit is reached.
  EXPECT_FALSE(tool.SolveMapOneTime(tool.Board));
  EXPECT_TRUE(log.Contains("Not found any move !!! Renew deck data again!!!"));
  EXPECT_FALSE(tool.isRenew) << "cleared when the attempt ends";
  // Restoring the board does not clear this counter; it still shows the one move into a cell.
  EXPECT_EQ(tool._currentTimeMoveFreeCell, 1);
  EXPECT_EQ(Layout(tool.Board), Layout(dealt)) << "the board is back to the deal as dealt";
}

TEST(SolverJudge, StatisticsAreCountedPerDealAndFreshForEach) {
  LogCapture quiet;
  DealSolver tool = MakeTool(30, 500);
  // Find two candidates that are won, judge them in a row, then each alone.
  std::vector<std::uint64_t> won;
  // The bound of 50 candidates makes a solver that never wins fail at the size check below instead
  // of looping on.
  for (std::uint64_t c = 0; won.size() < 2 && c < 50; ++c) {
    tool.JudgeCandidate(c);
    if (tool._timeWin > 0) won.push_back(c);
  }
  ASSERT_EQ(won.size(), 2u);
  // The first deal leaves its totals in the tool. If they were not reset, the second deal's
  // figures would include them and differ from those of the tool that judges it alone. Comparing
  // the written lines compares all the written figures at once.
  tool.JudgeCandidate(won[0]);
  tool.JudgeCandidate(won[1]);
  const DealStatistics inRow = tool.CurrentStatistics();
  DealSolver alone = MakeTool(30, 500);
  alone.JudgeCandidate(won[1]);
  const DealStatistics fresh = alone.CurrentStatistics();
  EXPECT_EQ(MakeStatisticsLine(7, inRow), MakeStatisticsLine(7, fresh));
  EXPECT_GE(fresh.Wins, 1);
  EXPECT_LE(fresh.MinMove, fresh.MaxMove);
  EXPECT_GE(fresh.MinMove, 52) << "every card must reach a foundation";
  EXPECT_LE(fresh.MinMoveStack, fresh.MaxMoveStack);
  EXPECT_LE(fresh.MinMoveFreeCell, fresh.MaxMoveFreeCell);
  EXPECT_LE(fresh.MinMoveEmptyPile, fresh.MaxMoveEmptyPile);
}

TEST(SolverJudge, StatisticsLineHasElevenTabSeparatedFields) {
  DealSolver tool = MakeTool(3, 1);  // one step per attempt: never won
  tool.JudgeCandidate(0);
  const std::string line = MakeStatisticsLine(5, tool.CurrentStatistics());
  // Without a win, each of the four minimums keeps its starting value 99999999 and each maximum
  // its 0. With the name, 0 wins and 3 attempts that makes eleven fields.
  EXPECT_EQ(line, "Map_5\t0\t3\t99999999\t0\t99999999\t0\t99999999\t0\t99999999\t0\n");
  int id = 0;
  DealStatistics parsed;
  // The parser gets the line without its newline, hence the length less one.
  ASSERT_TRUE(ParseStatisticsLine(line.substr(0, line.size() - 1), id, parsed));
  EXPECT_EQ(id, 5);
  EXPECT_EQ(MakeStatisticsLine(id, parsed), line);
  LogCapture log;
  // The first line has too few fields. The second has the right eleven, so only its wrong prefix
  // can turn it down.
  EXPECT_FALSE(ParseStatisticsLine("Map_5\t1\t2", id, parsed));
  EXPECT_FALSE(ParseStatisticsLine("Deal_5\t0\t3\t0\t0\t0\t0\t0\t0\t0\t0", id, parsed));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Not a statistics line"));
}

TEST(ExactJudge, TurnsDownWhatItCannotProveAndRecordsItsEffort) {
  LogCapture quiet;
  // A judge allowed a single position proves nothing: the shuffle is turned down before the
  // greedy player tries it.
  DealSolver strict = MakeTool(5, 300);
  strict.RequireWinnable = true;
  strict.JudgeLimits.maxStates = 1;
  EXPECT_FALSE(strict.JudgeCandidate(0));
  EXPECT_EQ(strict.LastProof.verdict, solver::SolveVerdict::GaveUp);
  EXPECT_EQ(strict._timeWin, 0);

  DealSolver judge = MakeTool(5, 300);
  judge.RequireWinnable = true;
  // This is the same candidate 0 and seed as above, now with the default limits. Its success shows
  // that the refusal came from the limit of one state and not from the deal.
  ASSERT_TRUE(judge.JudgeCandidate(0));
  ASSERT_EQ(judge.LastProof.verdict, solver::SolveVerdict::Solved);
  const DealStatistics stats = judge.CurrentStatistics();
  EXPECT_TRUE(stats.Proven);
  EXPECT_GT(stats.SolverStates, 0u);
  EXPECT_GE(stats.SolutionMoves, 52) << "every card goes home";

  // The statistics line carries the two figures after the greedy ones, and reads back.
  const std::string line = MakeStatisticsLine(9, stats);
  // Eleven fields are parted by ten tabs; the two extra figures bring that to twelve.
  EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 12);
  // The newline in the searched text pins the two figures to the end of the line.
  EXPECT_NE(line.find("\t" + std::to_string(stats.SolverStates) + "\t" + std::to_string(stats.SolutionMoves) + "\n"),
            std::string::npos);
  int id = 0;
  DealStatistics parsed;
  ASSERT_TRUE(ParseStatisticsLine(line.substr(0, line.size() - 1), id, parsed));
  EXPECT_EQ(MakeStatisticsLine(id, parsed), line);
}

// A cancelled judgment turns the deal down, whichever judge it was in, and leaves nothing
// behind: the same tool judges the same candidate in full once the flag is clear.
TEST(Cancel, CancelledJudgmentTurnsTheDealDownAndLeavesTheToolReusable) {
  LogCapture quiet;
  struct Case {
    const char* name;
    bool exact;
  };
  for (const Case& c : {Case{"greedy attempts", false}, Case{"exact judge", true}}) {
    SCOPED_TRACE(c.name);
    DealSolver reference = MakeTool(5, 300);
    reference.RequireWinnable = c.exact;
    ASSERT_TRUE(reference.JudgeCandidate(0));

    std::atomic<bool> cancel{true};
    DealSolver tool = MakeTool(5, 300);
    tool.RequireWinnable = c.exact;
    tool.Cancel = &cancel;
    EXPECT_FALSE(tool.JudgeCandidate(0));
    EXPECT_EQ(tool._timeWin, 0);
    if (c.exact) {
      EXPECT_EQ(tool.LastProof.verdict, solver::SolveVerdict::GaveUp);
      EXPECT_EQ(tool.LastProof.reason, solver::GaveUpReason::Cancelled);
    }
    cancel.store(false);
    EXPECT_TRUE(tool.JudgeCandidate(0));
    EXPECT_EQ(MakeStatisticsLine(1, tool.CurrentStatistics()), MakeStatisticsLine(1, reference.CurrentStatistics()));
  }
}

// The flag is read as the judgment goes: set during an attempt, no further attempt is made.
TEST(Cancel, FlagSetDuringAnAttemptEndsTheJudgment) {
  std::atomic<bool> cancel{false};
  DealSolver tool = MakeTool(50, 300);
  tool.Cancel = &cancel;
  // Candidate 0 has attempts that find no move and say so; the first such line sets the flag.
  const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view text) {
    if (text.find("Not found any move") != std::string_view::npos) cancel.store(true);
  });
  const bool accepted = tool.JudgeCandidate(0);
  Log::SetSink(previous);
  EXPECT_FALSE(accepted);
  ASSERT_TRUE(cancel.load()) << "no attempt of candidate 0 got stuck; pick another candidate";
  DealSolver full = MakeTool(50, 300);
  LogCapture quiet;
  full.JudgeCandidate(0);
  EXPECT_LT(tool._currentTimeSolve, full._currentTimeSolve) << "attempts went on after the flag";
}

TEST(SolverSolution, StoredSolutionReplaysStepByStepToAWin) {
  LogCapture quiet;
  DealSolver tool = MakeTool(40, 500);
  // The comma expression judges deal c before it reads the wins, so the loop stops with c as the
  // won deal and its solution in LastWinLevelData.
  std::uint64_t c = 0;
  while (tool.JudgeCandidate(c), tool._timeWin == 0) ++c;
  const LevelData solution = tool.LastWinLevelData;
  ASSERT_FALSE(solution.ListMoveData.empty());
  EXPECT_EQ(solution.ListCard, tool._deckNumberList);

  // A new solver gets nothing but the stored level, so the replay shows that the record alone is
  // enough to rebuild and win the deal.
  DealSolver player;
  player.LoadLevel(solution);
  std::size_t played = 0;
  while (!player.LevelDataTest.ListMoveData.empty()) {
    // Every move is one a player could make: the card (and its run) may be picked up.
    const StepData& next = player.LevelDataTest.ListMoveData.front();
    EXPECT_TRUE(MoveRules::IsCanDragCard(player.Board, *player.Board.FindCard(next.IdCard))) << "step " << played;
    const std::size_t before = player.ListStepData().size();
    // This takes the front move off the list, so next must not be used after it. The list of steps
    // made grows by one only if the move was carried out.
    player.PlayPerStep();
    ++played;
    EXPECT_EQ(player.ListStepData().size(), before + 1) << "step " << played << " was refused";
  }
  EXPECT_EQ(played, solution.ListMoveData.size());
  EXPECT_TRUE(player.Board.IsCompleted());

  LogCapture log;
  // The replay has emptied the move list, so index 3 is past its end and must be logged.
  player.PlayStepData(3);
  EXPECT_TRUE(log.Contains("Step is out range!!!!!!!!!!!!! 3"));
}

TEST(SolverUndo, UndoingEveryMoveOfAWonGameRestoresTheDeal) {
  LogCapture quiet;
  DealSolver tool = MakeTool(40, 500);
  std::uint64_t c = 0;
  while (tool.JudgeCandidate(c), tool._timeWin == 0) ++c;
  const LevelData solution = tool.LastWinLevelData;
  // Judging leaves the tool in the state of its last attempt. Loading the level deals afresh, and
  // the layout has to be taken before CheatWin plays the solution.
  tool.LoadLevel(solution);
  const auto dealt = Layout(tool.Board);
  tool.CheatWin();
  ASSERT_TRUE(tool.Board.IsCompleted());
  ASSERT_EQ(tool.ListStepData().size(), solution.ListMoveData.size());
  while (!tool.ListStepData().empty()) {
    // A copy is needed: the undo removes this entry from the list, and a reference to it would
    // dangle in the comparison.
    const StepData newest = tool.ListStepData().back();
    ASSERT_TRUE(tool.RequestUndoToolsSolve());
    EXPECT_EQ(tool.LastStepData, newest);
  }
  EXPECT_EQ(Layout(tool.Board), dealt);
  EXPECT_FALSE(tool.RequestUndoToolsSolve()) << "nothing left to undo";
}

}  // namespace
}  // namespace freecell::tools
