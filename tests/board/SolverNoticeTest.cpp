// The exact solver at the table, headless: a move that throws the game away brings up the quiet
// notice, its button undoes back to the winnable position and the notice goes; the Hint button
// shows the solver's move when the hint search has none; with the settings off nothing runs. The
// player's switches (SolverSwitches) turn either part on or off in the middle of a game.

#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "board/hints/SolverSwitches.h"
#include "core/HintSearch.h"
#include "engine/scene/TextView.h"
#include "persistence/PreferenceKeys.h"
#include "solver/ClassicDeals.h"
#include "solver/LosingMove.h"
#include "ui/Button.h"

namespace freecell::board::testing {
namespace {

void TurnOn(BoardWorld& world, std::string_view key) { world.services.SetInt(std::string(key), 1); }

// A frame for the notice to hand the position over, the background solve to its end, and the
// notice's next look (an idle board looks every tenth of a second) to show what it learnt.
void Settle(BoardWorld& world) {
  world.h.Frame();
  world.game->Solver().Watch()->Settle();
  world.h.Advance(0.2f);
}

// Where the player's drag drops the card of a move.
DropTarget Target(const StepData& step) {
  if (step.TargetLocation == CardLocation::InFoundation) return {DropTargetKind::Foundation, step.IdTarget};
  if (step.TargetLocation == CardLocation::InEmptySlot) return {DropTargetKind::Slot, step.IdTarget};
  return {DropTargetKind::Pile, step.ListPileCanMove.empty() ? -1 : step.ListPileCanMove.front()};
}

// A move as the player's drag would make it, then its flight to the end.
void Play(BoardWorld& world, const StepData& step) {
  ASSERT_TRUE(world.game->Gestures().Drop(step.IdCard, {Target(step)})) << "card " << step.IdCard;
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

// The deal of classic game 1 played to its first losing move, with the switches as they are.
struct LostGame {
  std::vector<int> cards = solver::ClassicDeals::Cards(1);
  std::optional<solver::LosingLine> line;
};

void PlayToLost(BoardWorld& world, LostGame& game) {
  game.line = solver::LosingMove::Find(world.C().Tools().ParseListNumberToDeckData(game.cards), 10);
  ASSERT_TRUE(game.line.has_value());
  world.Deal(game.cards);
  for (const StepData& step : game.line->winning) Play(world, step);
  Play(world, game.line->losing);
}

TEST(SolverSwitches, TheCheckTurnedOnMidGameFindsTheLossAndTurnedOffHidesIt) {
  BoardWorld world;
  LostGame game;
  PlayToLost(world, game);
  SolverNotice& notice = world.game->Solver();
  SolverSwitches& switches = world.game->SolverSettings();
  world.h.Frames(3);
  EXPECT_EQ(notice.Watch(), nullptr) << "off: nothing is solved";
  EXPECT_FALSE(notice.IsShown());

  std::vector<bool> changes;
  ScopedSubscription follow(switches.OnWinnableCheckChange, [&changes](bool on) { changes.push_back(on); });
  switches.RequestChangeWinnableCheck();
  EXPECT_EQ(world.services.GetInt(std::string(PreferenceKeys::SolverWinnableCheck), 0), 1);
  EXPECT_TRUE(switches.IsWinnableCheckOn());
  ASSERT_NE(notice.Watch(), nullptr);
  Settle(world);
  EXPECT_TRUE(notice.IsShown()) << "the watch starts from the position on the table";

  switches.RequestChangeWinnableCheck();
  EXPECT_EQ(world.services.GetInt(std::string(PreferenceKeys::SolverWinnableCheck), 1), 0);
  EXPECT_FALSE(notice.IsShown()) << "hidden at once";
  EXPECT_EQ(notice.Watch(), nullptr);
  world.h.Frames(3);
  EXPECT_FALSE(notice.IsShown());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(SolverSwitches, TheHintAsksTheSolverOnlyWhileItsSwitchIsOn) {
  BoardWorld world;
  world.Deal(solver::ClassicDeals::Cards(1));  // no move onto a card or home at the start
  SolverSwitches& switches = world.game->SolverSettings();
  auto hints = [&world] {
    world.C().RequestHint(true);
    return world.board.ListHintData.size();
  };
  EXPECT_EQ(hints(), 0u) << "off";

  switches.RequestChangeSolverHint();
  EXPECT_EQ(world.services.GetInt(std::string(PreferenceKeys::SolverHint), 0), 1);
  Settle(world);
  EXPECT_EQ(hints(), 1u) << "on: the solver's move";
  EXPECT_FALSE(world.game->Solver().IsShown()) << "the lost-game notice is a setting of its own";

  switches.RequestChangeSolverHint();
  EXPECT_FALSE(world.C().HintWhenStuck) << "back to none";
  EXPECT_EQ(world.game->Solver().Watch(), nullptr);
  world.h.Advance(1.0f);
  EXPECT_EQ(hints(), 0u) << "off again";
}

// Each switch alone, both, and one of both turned off again: the watch runs while either is on,
// the Hint button asks it only with the hint on, the notice shows only with the check on.
TEST(SolverSwitches, EachSwitchRunsOnlyItsOwnPart) {
  const struct {
    const char* name;
    std::vector<bool> flips;  // true: the check's switch, false: the hint's
    bool watch, hint, notice;
  } cases[] = {
      {"none", {}, false, false, false},
      {"check", {true}, true, false, true},
      {"hint", {false}, true, true, false},
      {"both", {true, false}, true, true, true},
      {"both, then the hint off", {true, false, false}, true, false, true},
      {"both, then the check off", {false, true, true}, true, true, false},
      {"the check on and off", {true, true}, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardWorld world;
    LostGame game;
    PlayToLost(world, game);
    SolverSwitches& switches = world.game->SolverSettings();
    for (bool check : c.flips) check ? switches.RequestChangeWinnableCheck() : switches.RequestChangeSolverHint();
    SolverNotice& notice = world.game->Solver();
    EXPECT_EQ(notice.Watch() != nullptr, c.watch);
    EXPECT_EQ(static_cast<bool>(world.C().HintWhenStuck), c.hint);
    if (notice.Watch() != nullptr) Settle(world);
    world.h.Frame();
    EXPECT_EQ(notice.IsShown(), c.notice);
  }
}

// The switches go off while the background solve is running: the watch stops (its solve cancelled,
// its thread joined, nothing leaks under the sanitizers), and the board plays on with no solver.
TEST(SolverSwitches, TurningOffMidSolveStopsTheWatch) {
  BoardWorld world;
  world.Deal(solver::ClassicDeals::Cards(1));
  SolverSwitches& switches = world.game->SolverSettings();
  SolverNotice& notice = world.game->Solver();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    switches.RequestChangeWinnableCheck();
    switches.RequestChangeSolverHint();
    notice.Update(0);  // as the next frame does: the deal goes to the background solver
    ASSERT_NE(notice.Watch(), nullptr);
    EXPECT_TRUE(notice.Watch()->Waiting()) << "the deal's solve takes longer than this";
    switches.RequestChangeWinnableCheck();
    switches.RequestChangeSolverHint();
    EXPECT_EQ(notice.Watch(), nullptr);
    EXPECT_FALSE(world.C().HintWhenStuck);
  }
  world.h.Advance(1.0f);
  EXPECT_FALSE(notice.IsShown());
  world.C().RequestHint(true);
  EXPECT_TRUE(world.board.ListHintData.empty()) << "no solver's hint";

  switches.RequestChangeWinnableCheck();  // and back on: a new watch, from the position as it is
  Settle(world);
  EXPECT_EQ(notice.Watch()->Current(), solver::WinnableWatch::Status::Winnable);
  EXPECT_FALSE(notice.IsShown());
}

}  // namespace
}  // namespace freecell::board::testing
