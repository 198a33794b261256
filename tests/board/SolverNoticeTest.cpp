// The exact solver at the table, headless: a move that throws the game away brings up the quiet
// notice, its button undoes back to the winnable position and the notice goes; the Hint button
// shows the solver's move when the hint search has none; with the settings off nothing runs.

#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "core/HintSearch.h"
#include "engine/scene/TextView.h"
#include "persistence/PreferenceKeys.h"
#include "solver/ClassicDeals.h"
#include "solver/LosingMove.h"
#include "ui/Button.h"

namespace freecell::board::testing {
namespace {

void TurnOn(BoardWorld& world, std::string_view key) { world.services.SetInt(std::string(key), 1); }

// A frame for the notice to hand the position over, the background solve to its end, another
// frame for the notice to show what it learnt.
void Settle(BoardWorld& world) {
  world.h.Frame();
  world.game->Solver().Watch()->Settle();
  world.h.Frame();
}

// A move as the player's drag would make it, then its flight to the end.
void Play(BoardWorld& world, const StepData& step) {
  DropTarget target{DropTargetKind::Pile, step.ListPileCanMove.empty() ? -1 : step.ListPileCanMove.front()};
  if (step.TargetLocation == CardLocation::InFoundation) target = {DropTargetKind::Foundation, step.IdTarget};
  if (step.TargetLocation == CardLocation::InEmptySlot) target = {DropTargetKind::Slot, step.IdTarget};
  ASSERT_TRUE(world.game->Gestures().Drop(step.IdCard, {target})) << "card " << step.IdCard;
  world.h.Advance(BoardWorld::kLandSeconds);
}

TEST(SolverNotice, AMoveThatLosesShowsTheNoticeAndItsUndoClearsIt) {
  BoardWorld world;
  TurnOn(world, PreferenceKeys::SolverWinnableCheck);
  const std::vector<int> cards = solver::ClassicDeals::Cards(1);
  const std::optional<solver::LosingLine> line =
      solver::LosingMove::Find(world.C().Tools().ParseListNumberToDeckData(cards), 10);
  ASSERT_TRUE(line.has_value());
  world.Deal(cards);
  SolverNotice& notice = world.game->Solver();
  ASSERT_NE(notice.Watch(), nullptr);
  Settle(world);
  EXPECT_FALSE(notice.IsShown());

  for (const StepData& step : line->winning) Play(world, step);
  Settle(world);
  EXPECT_FALSE(notice.IsShown()) << "still winnable";
  Play(world, line->losing);
  Settle(world);
  ASSERT_TRUE(notice.IsShown());
  engine::Node* text = notice.Notice()->Find("Text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Get<engine::TextView>()->Text(), SolverNotice::kText);

  ASSERT_NE(notice.UndoButton(), nullptr);
  world.h.Press(&notice.UndoButton()->GetNode());
  world.h.Release();
  world.h.Advance(1.0f);
  Settle(world);
  EXPECT_FALSE(notice.IsShown());
  EXPECT_EQ(world.C().Tools().ListStepData().size(), line->winning.size()) << "back to the last winnable position";
  world.ExpectViewsMatchModel("after the undo");
}

TEST(SolverNotice, HintShowsTheSolversMoveWhenTheHintSearchHasNone) {
  BoardWorld world;
  TurnOn(world, PreferenceKeys::SolverHint);
  world.Deal(solver::ClassicDeals::Cards(1));  // no move onto a card or home at the start
  Settle(world);
  ASSERT_TRUE(HintSearch::CollectHints(world.Deck()).empty());
  const std::optional<StepData> next = world.game->Solver().Watch()->NextMove();
  ASSERT_TRUE(next.has_value());

  world.C().RequestHint(true);
  ASSERT_EQ(world.board.ListHintData.size(), 1u);
  const HintData& hint = world.board.ListHintData.front();
  EXPECT_EQ(hint.IdCard, next->IdCard);
  EXPECT_EQ(hint.TargetLocation, next->TargetLocation);
  EXPECT_FALSE(world.game->Solver().IsShown()) << "the lost-game notice is a setting of its own";
}

TEST(SolverNotice, WithTheSettingsOffNothingIsSolved) {
  BoardWorld world;
  world.Deal(solver::ClassicDeals::Cards(1));
  world.h.Frame();
  EXPECT_EQ(world.game->Solver().Watch(), nullptr);
  EXPECT_FALSE(world.C().HintWhenStuck);
  world.C().RequestHint(true);
  EXPECT_TRUE(world.board.ListHintData.empty()) << "the empty places are pointed at, as before";
}

}  // namespace
}  // namespace freecell::board::testing
