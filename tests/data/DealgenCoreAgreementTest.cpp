// The solver board's searches agree with the rules engine's on the positions the solver meets.
// The generator plays on its own compact board for speed and thread independence; this keeps
// the two from drifting apart.

#include <gtest/gtest.h>

#include <sstream>

#include "base/LogCapture.h"
#include "core/BoardSearch.h"
#include "tools/dealgen/ToolsCheat.h"

namespace freecell::tools {
namespace {

// Rebuilds the solver's position as a rules engine deck. Card IDs, column order and cell and
// foundation indexes are kept, because the steps found on both boards name cards and targets by
// them.
DeckData ToCore(const SolverBoard& b) {
  DeckData deck;
  for (int p = 0; p < b.TotalPile(); ++p) {
    PileData& pile = deck.AddPile();
    for (int id : b.Pile(p)) {
      pile.AddCard(deck.CreateCard(id, b.NumberOf(id), freecell::CardStatus::Open,
                                   freecell::CardLocation::InPile));
    }
  }
  for (int s = 0; s < 4; ++s) {
    const int id = b.SlotCard(s);
    // A negative ID marks an empty free cell, which is simply left unfilled.
    if (id < 0) continue;
    deck.SlotCard.AddCardToSlot(
        s, deck.CreateCard(id, b.NumberOf(id), freecell::CardStatus::Open,
                           freecell::CardLocation::InEmptySlot));
  }
  for (int f = 0; f < 4; ++f) {
    for (int id : b.Foundation(f)) {
      deck.ListFoundation[static_cast<std::size_t>(f)].AddCardToFoundation(
          deck.CreateCard(id, b.NumberOf(id), freecell::CardStatus::Open,
                          freecell::CardLocation::InFoundation));
    }
  }
  return deck;
}

// What the solver reads from a candidate.
template <typename Steps>
std::string Describe(const Steps& steps) {
  // The text keeps the order of the steps and of their columns, so the same moves found in another
  // order count as a difference. Step fields that are not written here, such as IdPile, are not
  // compared.
  std::ostringstream out;
  for (const auto& s : steps) {
    out << '[' << s.IdCard << " @" << s.IndexCardOnPile << " ->" << static_cast<int>(s.TargetLocation)
        << ':' << s.IdTarget << " {";
    for (int p : s.ListPileCanMove) out << p << ',';
    out << "}]";
  }
  return out.str();
}

TEST(CoreAgreement, SolverSearchesMatchTheRulesEngine) {
  using Mine = void (SolverBoard::*)(std::vector<StepData>&) const;
  using Core = BoardSearch::Steps (*)(const DeckData&);
  // The solver's searches fill a vector given by the caller, the engine's return one, hence two
  // pointer types for each pair.
  struct Pair {
    const char* name;
    Mine mine;
    Core core;
  };
  // The fill-an-empty-column search is left out: ours only offers ordered runs.
  const Pair searches[] = {
      {"slot to foundation", &SolverBoard::RequestFindCardOnSlotToFoundation,
       &BoardSearch::RequestFindCardOnSlotToFoundation},
      {"pile to foundation", &SolverBoard::RequestFindCardOnPileToMoveToFoundation,
       &BoardSearch::RequestFindCardOnPileToMoveToFoundation},
      {"lone card", &SolverBoard::RequestFindCardOnPileMoveOnPileToMakeEmptyPile,
       &BoardSearch::RequestFindCardOnPileMoveOnPileToMakeEmptyPile},
      {"slot to pile", &SolverBoard::RequestFindCardOnSlotToPileNotEmpty,
       &BoardSearch::RequestFindCardOnSlotToPileNotEmpty},
      {"run to pile", &SolverBoard::RequestFindListCardCanMoveOnPile,
       &BoardSearch::RequestFindListCardCanMoveOnPile},
      {"to free cell", &SolverBoard::RequestFindCardOnPileToMoveToFreeCell,
       &BoardSearch::RequestFindCardOnPileToMoveToFreeCell},
      {"to empty pile", &SolverBoard::RequestFindListCardCanMoveOnEmptyPile,
       &BoardSearch::RequestFindListCardCanMoveOnEmptyPile},
  };
  LogCapture quiet;
  ToolsCheat tool;
  // JudgeCandidate is called below just for the deck it leaves in _deckNumberList, so its solving
  // work is kept small.
  tool._timeSolveMap = 1;
  tool._timeMaxStepCanSolve = 1;
  int positions = 0;
  // One vector serves all searches, so a search that failed to drop the old contents would show up
  // as a mismatch.
  std::vector<StepData> mine;
  for (std::uint64_t deal = 0; deal < 30; ++deal) {
    tool.JudgeCandidate(deal);
    // Deals the cards afresh without a solution, since judging has already played on the board.
    tool.LoadLevel(LevelData{tool._deckNumberList, {}});
    tool.random = DealRandom(11, deal);
    tool.isRenew = false;
    for (int step = 0; step < 300 && !tool.isRenew && !tool.Board.IsCompleted(); ++step) {
      // Converted anew on each step, before SolveMapData changes the board; both sides must search
      // the same position.
      const DeckData core = ToCore(tool.Board);
      for (const Pair& p : searches) {
        (tool.Board.*p.mine)(mine);
        ASSERT_EQ(Describe(mine), Describe(p.core(core)))
            << p.name << ", deal " << deal << ", step " << step;
      }
      // Counted after all searches agreed, as a failed ASSERT leaves the test.
      ++positions;
      tool.SolveMapData(tool.Board);
    }
  }
  // Guards against passing on almost nothing: 30 deals must give more than 10 positions each on
  // average, while the step cap allows 9000 in all.
  EXPECT_GT(positions, 300);
}

}  // namespace
}  // namespace freecell::tools
