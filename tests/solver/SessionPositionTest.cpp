// freecell-solve reads the position of a freecell-cli session from the session's own answers
// and its moves go on playing that session.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "CliSession.h"
#include "solver/ClassicDeals.h"
#include "solver/Solver.h"
#include "tools/solve/SessionPosition.h"
#include "tools/solve/SolutionText.h"

namespace freecell::tools {
namespace {

using nlohmann::json;

// Plays a game session and the solver against each other. The session's JSON answers are collected
// as lines of a stream, SessionPosition::Read turns them into a board, and the solver's steps from
// that board go back to the same session as drop commands. The session must still stand at the
// position that was read when those drops arrive, so nothing else may be sent to it in between. A
// second test feeds hand-written lines to FromAnswer and Read and checks the reason given for
// refusing them.
TEST(SessionPosition, AGameInProgressIsSolvedAndPlayedOnInItsSession) {
  CliSession session({.dataFolder = std::nullopt, .deal = 1, .seed = 1});
  session.Start();
  std::ostringstream transcript;
  transcript << session.Handle(json{{"cmd", "deal"}, {"cards", solver::ClassicDeals::Cards(21)}}.dump()) << "\n";
  solver::Solver solver;
  const solver::SolveResult opening = solver.Solve(solver::ClassicDeals::Deck(21));
  ASSERT_EQ(opening.verdict, solver::SolveVerdict::Solved);
  const std::vector<std::string> drops = SolutionText::CliDrops(opening.steps);
  // Needs a solution of at least 25 drops, as the index is not checked. With the answer to the
  // deal the transcript then holds 26 answers, the last one showing the board to solve.
  for (std::size_t i = 0; i < 25; ++i) transcript << session.Handle(drops[i]) << "\n";

  std::istringstream answers(transcript.str());
  std::string problem;
  const std::optional<DeckData> position = SessionPosition::Read(answers, problem);
  ASSERT_TRUE(position.has_value()) << problem;
  const solver::SolveResult rest = solver.Solve(*position);
  ASSERT_EQ(rest.verdict, solver::SolveVerdict::Solved) << rest.message;
  // Declared outside the loop so that the answer to the last drop is still at hand for the check
  // of the win.
  json answer;
  for (const std::string& drop : SolutionText::CliDrops(rest.steps)) {
    answer = json::parse(session.Handle(drop));
    ASSERT_TRUE(answer["ok"]) << drop;
  }
  EXPECT_TRUE(answer["won"]);
}

TEST(SessionPosition, LinesThatAreNotABoardSayWhy) {
  struct Case {
    const char* line;
    const char* problem;
  };
  // Card numbers run from 0 to 51, so 52 is the first one refused. In the case of the repeated ID
  // the card numbers 5 and 6 differ, so only the shared ID 3 can be the reason. Five slots are one
  // too many.
  const Case cases[] = {
      {"not json", "the line is not a freecell-cli answer with \"piles\""},
      {R"({"ok":true})", "the line is not a freecell-cli answer with \"piles\""},
      {R"({"piles":[]})", "\"piles\" must list 1 to 8 columns"},
      {R"({"piles":[[[0,51],[1]]]})", "column 0 has a card that is not [ID, NumberID]"},
      {R"({"piles":[[[0,52]]]})", "column 0 has card number 52"},
      {R"({"piles":[[[3,5]],[[3,6]]]})", "card ID 3 appears twice"},
      {R"({"piles":[[[0,5]]],"slots":[null,[1,2],null,null,null]})", "\"slots\" must list at most 4 cells"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(SessionPosition::FromAnswer(c.line, problem).has_value()) << c.line;
    EXPECT_EQ(problem, c.problem) << c.line;
  }
  // A well-formed answer without a board is no position either; here the problem speaks of the
  // whole input, not of one line.
  std::istringstream nothing("{\"ok\":false,\"error\":\"the line is not JSON\"}\n");
  std::string problem;
  EXPECT_FALSE(SessionPosition::Read(nothing, problem).has_value());
  EXPECT_NE(problem.find("no line describes a board"), std::string::npos);
}

}  // namespace
}  // namespace freecell::tools
