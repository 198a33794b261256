// One solver step, one attempt, one judged deal, stored solutions and the tool's undo.

#include <gtest/gtest.h>

#include "base/LogCapture.h"
#include "tools/dealgen/ToolsCheat.h"

namespace freecell::tools {
namespace {

constexpr int Card(int rank, int suit) { return (rank - 1) * 4 + suit; }
constexpr std::array<int, 4> kNoFoundations{-1, -1, -1, -1};

ToolsCheat MakeTool(int attempts, int steps, std::uint64_t seed = 1009) {
  ToolsCheat tool;
  tool._timeSolveMap = attempts;
  tool._timeMaxStepCanSolve = steps;
  tool.Seed = seed;
  tool.MinWinRate = 0;
  tool.MaxWinRate = attempts;
  return tool;
}

// Snapshot of where every card lies, to compare boards.
std::vector<std::vector<int>> Layout(const SolverBoard& b) {
  std::vector<std::vector<int>> out;
  for (int p = 0; p < b.TotalPile(); ++p) out.push_back(b.Pile(p));
  for (int s = 0; s < 4; ++s) out.push_back({b.SlotCard(s)});
  for (int f = 0; f < 4; ++f) out.push_back(b.Foundation(f));
  return out;
}

TEST(SolverStep, EarlierSearchesWin) {
  // A free-cell ace and an exposed column ace: the free-cell search comes first.
  ToolsCheat tool = MakeTool(1, 1);
  SolverBoard board;
  board.SetLayout({{Card(1, 0)}, {Card(5, 2)}}, {Card(1, 1), -1, -1, -1}, kNoFoundations);
  tool.SolveMapData(board);
  EXPECT_EQ(board.SlotCard(0), -1);
  EXPECT_EQ(board.Pile(0).size(), 1u);
  ASSERT_EQ(tool.LevelDataTest.ListMoveData.size(), 1u);
  EXPECT_EQ(tool.LevelDataTest.ListMoveData[0].TargetLocation, CardLocation::InFoundation);
}

TEST(SolverStep, NoMoveEndsTheAttemptAndRestoresTheDeal) {
  // Full free cells, no empty column, nothing fits anywhere.
  ToolsCheat tool = MakeTool(1, 10);
  SolverBoard board;
  board.SetLayout({{Card(13, 0), Card(2, 1)}, {Card(13, 1), Card(3, 0)}},
                  {Card(9, 0), Card(9, 1), Card(11, 0), Card(11, 1)}, kNoFoundations);
  LogCapture log;
  EXPECT_FALSE(tool.SolveMapOneTime(board));
  EXPECT_TRUE(log.Contains("Not found any move !!! Renew deck data again!!!"));
  EXPECT_FALSE(tool.isRenew) << "cleared when the attempt ends";
  SolverBoard dealt = board;
  dealt.Reload();
  EXPECT_EQ(Layout(board), Layout(dealt)) << "the board is back to the deal as dealt";
}

TEST(SolverJudge, StatisticsAreCountedPerDealAndFreshForEach) {
  LogCapture quiet;
  ToolsCheat tool = MakeTool(30, 500);
  // Find two candidates that are won, judge them in a row, then each alone.
  std::vector<std::uint64_t> won;
  for (std::uint64_t c = 0; won.size() < 2 && c < 50; ++c) {
    tool.JudgeCandidate(c);
    if (tool._timeWin > 0) won.push_back(c);
  }
  ASSERT_EQ(won.size(), 2u);
  tool.JudgeCandidate(won[0]);
  tool.JudgeCandidate(won[1]);
  const DealStatistics inRow = tool.CurrentStatistics();
  ToolsCheat alone = MakeTool(30, 500);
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
  ToolsCheat tool = MakeTool(3, 1);  // one step per attempt: never won
  tool.JudgeCandidate(0);
  const std::string line = MakeStatisticsLine(5, tool.CurrentStatistics());
  EXPECT_EQ(line, "Map_5\t0\t3\t99999999\t0\t99999999\t0\t99999999\t0\t99999999\t0\n");
  int id = 0;
  DealStatistics parsed;
  ASSERT_TRUE(ParseStatisticsLine(line.substr(0, line.size() - 1), id, parsed));
  EXPECT_EQ(id, 5);
  EXPECT_EQ(MakeStatisticsLine(id, parsed), line);
  LogCapture log;
  EXPECT_FALSE(ParseStatisticsLine("Map_5\t1\t2", id, parsed));
  EXPECT_FALSE(ParseStatisticsLine("Deal_5\t0\t3\t0\t0\t0\t0\t0\t0\t0\t0", id, parsed));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Not a statistics line"));
}

TEST(SolverSolution, StoredSolutionReplaysStepByStepToAWin) {
  LogCapture quiet;
  ToolsCheat tool = MakeTool(40, 500);
  std::uint64_t c = 0;
  while (tool.JudgeCandidate(c), tool._timeWin == 0) ++c;
  const LevelData solution = tool.LastWinLevelData;
  ASSERT_FALSE(solution.ListMoveData.empty());
  EXPECT_EQ(solution.ListCard, tool._deckNumberList);

  ToolsCheat player;
  player.LoadLevel(solution);
  std::size_t played = 0;
  while (!player.LevelDataTest.ListMoveData.empty()) {
    const std::size_t before = player.Board.History().size();
    player.PlayPerStep();
    ++played;
    EXPECT_EQ(player.Board.History().size(), before + 1) << "step " << played << " was refused";
  }
  EXPECT_EQ(played, solution.ListMoveData.size());
  EXPECT_TRUE(player.Board.IsCompleted());

  LogCapture log;
  player.PlayStepData(3);
  EXPECT_TRUE(log.Contains("Step is out range!!!!!!!!!!!!! 3"));
}

TEST(SolverUndo, UndoingEveryMoveOfAWonGameRestoresTheDeal) {
  LogCapture quiet;
  ToolsCheat tool = MakeTool(40, 500);
  std::uint64_t c = 0;
  while (tool.JudgeCandidate(c), tool._timeWin == 0) ++c;
  const LevelData solution = tool.LastWinLevelData;
  tool.LoadLevel(solution);
  const auto dealt = Layout(tool.Board);
  tool.CheatWin();
  ASSERT_TRUE(tool.Board.IsCompleted());
  ASSERT_EQ(tool.Board.History().size(), solution.ListMoveData.size());
  while (!tool.Board.History().empty()) {
    const StepData newest = tool.Board.History().back();
    ASSERT_TRUE(tool.RequestUndoToolsSolve());
    EXPECT_EQ(tool.LastStepData, newest);
  }
  EXPECT_EQ(Layout(tool.Board), dealt);
  EXPECT_FALSE(tool.RequestUndoToolsSolve()) << "nothing left to undo";
}

}  // namespace
}  // namespace freecell::tools
