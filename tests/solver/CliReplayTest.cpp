// The solver's moves, printed as freecell-cli drop requests, win the game in a freecell-cli
// session: the game's own gestures and controller accept every one of them.

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "CliSession.h"
#include "solver/ClassicDeals.h"
#include "solver/Solver.h"
#include "tools/solve/SolutionText.h"

namespace freecell::solver {
namespace {

using nlohmann::json;

// A drop request as freecell-cli carries it out: the gesture on the session's game, then every
// flight and delay to its end.
bool Drop(CliSession& session, const StepData& step) {
  DropTarget target;
  switch (step.TargetLocation) {
    case CardLocation::InFoundation:
      target = {DropTargetKind::Foundation, step.IdTarget};
      break;
    case CardLocation::InEmptySlot:
      target = {DropTargetKind::Slot, step.IdTarget};
      break;
    default:
      target = {DropTargetKind::Pile, step.ListPileCanMove.empty() ? -1 : step.ListPileCanMove[0]};
  }
  const bool ok = session.Game().Gestures().Drop(step.IdCard, {target});
  session.Game().Settle();
  return ok;
}

TEST(SolverThroughCli, SolutionsOfClassicDealsWinThroughDrops) {
  CliSession session({.dataFolder = std::nullopt, .deal = 1, .seed = 1});
  session.Start();
  Solver solver;
  for (std::uint32_t deal = 1; deal <= 300; ++deal) {
    const SolveResult result = solver.Solve(ClassicDeals::Deck(deal));
    ASSERT_EQ(result.verdict, SolveVerdict::Solved) << "deal " << deal;
    // The first deals go through the session's text protocol line by line, the rest through the
    // drop each line asks for (the protocol's JSON answers are the slow part).
    const bool asText = deal <= 20;
    ASSERT_TRUE(json::parse(session.Handle(tools::SolutionText::CliDeal(ClassicDeals::Cards(deal))))["ok"]);
    if (asText) {
      json answer;
      for (const std::string& drop : tools::SolutionText::CliDrops(result.steps)) {
        answer = json::parse(session.Handle(drop));
        ASSERT_TRUE(answer["ok"]) << "deal " << deal << ": " << drop;
      }
      EXPECT_TRUE(answer["won"]) << "deal " << deal;
    } else {
      for (std::size_t i = 0; i < result.steps.size(); ++i) {
        ASSERT_TRUE(Drop(session, result.steps[i])) << "deal " << deal << ", move " << i + 1;
      }
      EXPECT_TRUE(session.Game().Board().IsCompletedGame) << "deal " << deal;
    }
  }
}

// The programs themselves: freecell-solve's output piped into freecell-cli wins.
TEST(SolverThroughCli, FreecellSolveOutputPlaysAFreecellCliSessionToAWin) {
  const std::string command = std::string(FREECELL_SOLVE_PATH) + " --deal 617 --moves cli 2>/dev/null | " +
                              FREECELL_CLI_PATH + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string last, line;
  int answers = 0;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    const json answer = json::parse(line);
    EXPECT_TRUE(answer["ok"]) << "answer " << answers;
    ++answers;
    last = line;
    line.clear();
  }
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_GT(answers, 52);
  EXPECT_TRUE(json::parse(last)["won"]);
}

}  // namespace
}  // namespace freecell::solver
