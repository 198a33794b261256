// A known deal played to a win through injected pointer events only: after
// every move the model holds the card where the solution put it, and after
// every flight the views sit where the model says. Portrait, landscape, and
// with the free cells on the left.
#include <cstdint>

#include "BoardFixture.h"
#include "core/LevelData.h"
#include "testing/LogCapture.h"
#include "tools/dealgen/DealSolver.h"

namespace freecell::board::testing {
namespace {

constexpr int kSolverAttempts = 40;
constexpr int kSolverSteps = 500;
constexpr std::uint64_t kGeneratorSeed = 1009;

struct KnownDeal {
  std::vector<int> Cards;
  std::vector<StepData> Solution;
};

// The first shuffle of the deal generator's seed that its solver wins, with
// the winning moves: the same deal and moves on every run.
KnownDeal FindKnownDeal() {
  LogCapture quiet;
  tools::DealSolver tool;
  tool._timeSolveMap = kSolverAttempts;
  tool._timeMaxStepCanSolve = kSolverSteps;
  tool.Seed = kGeneratorSeed;
  tool.MinWinRate = 0;
  tool.MaxWinRate = kSolverAttempts;
  std::uint64_t candidate = 0;
  while (tool.JudgeCandidate(candidate), tool._timeWin == 0) ++candidate;
  KnownDeal deal;
  deal.Cards = tool.LastWinLevelData.ListCard;
  deal.Solution = tool.LastWinLevelData.ListMoveData;
  return deal;
}

int TargetOf(const StepData& step) {
  return step.TargetLocation == CardLocation::InPile ? step.ListPileCanMove.at(0) : step.IdTarget;
}

class PlayToWinTest : public ::testing::TestWithParam<BoardShape> {};

TEST_P(PlayToWinTest, TheSolutionPlayedByDragsWins) {
  static const KnownDeal deal = FindKnownDeal();
  const std::vector<StepData>& solution = deal.Solution;
  ASSERT_FALSE(solution.empty());

  BoardWorld w(GetParam());
  w.Deal(deal.Cards);
  w.ExpectViewsMatchModel("after the deal");

  int move = 0;
  for (const StepData& step : solution) {
    if (w.C().IsWinGame()) break;  // auto-complete may have finished the game
    const CardData* card = w.Deck().FindCard(step.IdCard);
    ASSERT_NE(card, nullptr);
    if (card->Location == CardLocation::InFoundation) continue;  // already sent home by the rules
    ++move;
    const std::string when = "move " + std::to_string(move) + " (card " + std::to_string(step.IdCard) + ")";
    w.Drag(step.IdCard, step.TargetLocation, TargetOf(step));
    ASSERT_EQ(card->Location, step.TargetLocation) << when;
    switch (step.TargetLocation) {
      case CardLocation::InPile: EXPECT_EQ(card->CurrentPileStay, TargetOf(step)) << when; break;
      case CardLocation::InEmptySlot: EXPECT_EQ(card->SlotId, TargetOf(step)) << when; break;
      default: break;
    }
    w.ExpectViewsMatchModel(when);
    if (HasFailure()) return;
  }
  w.h.Advance(BoardWorld::kLandSeconds * 4);
  EXPECT_TRUE(w.C().IsWinGame());
  EXPECT_EQ(w.Pool().CreatedWhilePlaying(), 0u) << "every view came from the pool";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayToWinTest,
                         ::testing::Values(BoardShape{"Portrait", 540, 960, FreeCellLocation::RIGHT},
                                           BoardShape{"Landscape", 960, 540, FreeCellLocation::RIGHT},
                                           BoardShape{"PortraitCellsLeft", 540, 960, FreeCellLocation::LEFT}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell::board::testing
