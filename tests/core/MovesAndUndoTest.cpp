/*
 * Plays moves on small boards and checks what they leave behind: the history record, score, move
 * counters, button flags and the cards' places after an undo. A gesture returns at once whether it
 * was accepted, and Settle then lets the flight land, after which the flags and the board are
 * final. The StepData history links moves to undo: a move appends a record, and an undo takes the
 * last one off and uses it to put the cards back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestBoards.h"

namespace freecell {
namespace {

using test::Id;
using test::MakeDeck;
using test::Names;
using test::PutOnTable;

// The record fields a move must leave. A card that came from a column has oldIdSlot -1, and one
// that came from a free cell has idPile -1.
struct Expected {
  int idPile;
  int oldIdSlot;
  CardLocation target;
  int targetId;  // column for InPile, else IdTarget
  // For a drop from a column to a cell or foundation this is the card's zero-based place in its
  // old column, as 1 for 9C in "KH 9C". Moves to a column and moves out of a cell record -1.
  int indexCardOnPile;
};

TEST(MoveHistory, EachKindOfMoveRecordsWhereTheCardCameFrom) {
  using Act = std::function<bool(HeadlessGame&)>;
  // Builds the gesture now and runs it later. The arguments are captured by value because they are
  // gone by then, and the card id is looked up at run time because the deck does not exist before
  // that.
  auto drop = [](const char* card, DropTargetKind kind, int id) -> Act {
    return [=](HeadlessGame& g) { return g.Gestures().Drop(Id(g.Deck(), card), {{kind, id}}); };
  };
  auto tap = [](const char* card) -> Act { return [=](HeadlessGame& g) { return g.Gestures().Tap(Id(g.Deck(), card)); }; };
  struct Case {
    const char* name;
    std::vector<std::string> piles, slots;
    Act act;
    Expected expected;
  };
  // Tapped cards go to the lowest free place: with AC in cell 0, 9C goes to cell 1, and from cell
  // 3 it goes to the empty cell 0, not to cell 2.
  const Case cases[] = {
      {"column to column", {"KH", "QS"}, {}, drop("QS", DropTargetKind::Pile, 0), {1, -1, CardLocation::InPile, 0, -1}},
      {"free cell to column", {"KH", "5C"}, {"QS"}, drop("QS", DropTargetKind::Pile, 0),
       {-1, 0, CardLocation::InPile, 0, -1}},
      {"column to free cell, drop", {"KH 9C", "5C"}, {}, drop("9C", DropTargetKind::Slot, 2),
       {0, -1, CardLocation::InEmptySlot, 2, 1}},
      {"column to free cell, tap", {"5D", "KH QC 9C"}, {"AC"}, tap("9C"), {1, -1, CardLocation::InEmptySlot, 1, 1}},
      {"free cell to free cell", {"KH", "5D"}, {"", "4S", "", "9C"}, tap("9C"),
       {-1, 3, CardLocation::InEmptySlot, 0, -1}},
      {"column to foundation, drop", {"KH 2C AS", "5D"}, {}, drop("AS", DropTargetKind::Foundation, 2),
       {0, -1, CardLocation::InFoundation, 2, 2}},
      {"free cell to foundation, drop", {"KH", "5D"}, {"AS"}, drop("AS", DropTargetKind::Foundation, 1),
       {-1, 0, CardLocation::InFoundation, 1, -1}},
      {"column to foundation, tap", {"KH 2C AS", "5D"}, {}, tap("AS"), {0, -1, CardLocation::InFoundation, 0, 0}},
  };
  for (const Case& c : cases) {
    HeadlessGame game;
    PutOnTable(game, MakeDeck(c.piles, c.slots));
    ASSERT_TRUE(c.act(game)) << c.name;
    game.Settle();
    const std::vector<StepData>& history = game.Controller().Tools().ListStepData();
    // Stops the test if there is no record, since back() on an empty vector is undefined.
    ASSERT_EQ(history.size(), 1u) << c.name;
    const StepData& step = history.back();
    // The first record of a new game is numbered 0, which is why each case needs its own game.
    EXPECT_EQ(step.Id, 0) << c.name;
    EXPECT_EQ(step.IdPile, c.expected.idPile) << c.name;
    EXPECT_EQ(step.OldIdSlot, c.expected.oldIdSlot) << c.name;
    EXPECT_EQ(step.TargetLocation, c.expected.target) << c.name;
    EXPECT_EQ(step.IndexCardOnPile, c.expected.indexCardOnPile) << c.name;
    // A column target is kept in ListPileCanMove, whereas a cell or foundation target is kept in
    // IdTarget.
    if (c.expected.target == CardLocation::InPile) {
      EXPECT_EQ(step.ListPileCanMove, std::vector<int>{c.expected.targetId}) << c.name;
    } else {
      EXPECT_EQ(step.IdTarget, c.expected.targetId) << c.name;
    }
  }
}

// A card sent home earns the same whichever gesture sent it.
TEST(Score, CardsSentHomeEarnByTapAndByDropAndUndoCostsMoreNeverBelowZero) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KH 3S", "QD 2S", "JC", "TD"}, {"AS"}));
  GameController& controller = game.Controller();
  struct Step {
    const char* what;
    std::function<void()> act;
    int score;
  };
  // These steps share one game and must run in this order, as each score builds on the one before.
  // Three cards home give 30, and the undos take it to 15, then to 0, where it stays because 0 -
  // 15 is cut off at 0.
  const Step steps[] = {
      {"tap the free-cell ace home", [&] { game.Gestures().Tap(Id(game.Deck(), "AS")); }, 10},
      {"tap the two home", [&] { game.Gestures().Tap(Id(game.Deck(), "2S")); }, 20},
      {"drop the three home", [&] { game.Gestures().Drop(Id(game.Deck(), "3S"), {{DropTargetKind::Foundation, 0}}); }, 30},
      {"undo the drop costs 15", [&] { controller.RequestUndo(); }, 15},
      {"undo a tap home costs 15", [&] { controller.RequestUndo(); }, 0},
      {"undo the other tap home: floored at 0", [&] { controller.RequestUndo(); }, 0},
      {"drop TD onto JC", [&] { game.Gestures().Drop(Id(game.Deck(), "TD"), {{DropTargetKind::Pile, 2}}); }, 0},
  };
  for (const Step& step : steps) {
    step.act();
    game.Settle();
    EXPECT_EQ(game.Board().RealScore, step.score) << step.what;
  }
  // Undoing any other move costs 5.
  controller.RequestUpdateScore(12);
  // Takes back the TD move. The score was raised from 0 to 12 first, because at 0 the floor would
  // hide the cost; 12 - 5 leaves 7.
  controller.RequestUndo();
  game.Settle();
  EXPECT_EQ(game.Board().RealScore, 7);
}

TEST(Undo, WithAnEmptyHistoryNothingChanges) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KH", "QS"}));
  // There is no record to take back, so the request must not count as a move or leave a button
  // flag off.
  game.Controller().RequestUndo();
  game.Settle();
  EXPECT_EQ(game.Board().MyResult.Moves, 0);
  EXPECT_TRUE(game.Controller().IsCanRedo);
  EXPECT_TRUE(game.Controller().IsCanHint);
  EXPECT_TRUE(game.Controller().IsCanPause);
}

TEST(Undo, ARunOfFourGoesBackInOrder) {
  HeadlessGame game;
  // Four empty cells and three empty columns leave ample room to move four cards at once, and 9H
  // fits TC.
  PutOnTable(game, MakeDeck({"2D 9H 8S 7D 6C", "TC", "3C", "4C", "5C", "", "", ""}));
  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "9H"), {{DropTargetKind::Pile, 1}}));
  game.Settle();
  EXPECT_EQ(Names(game.Deck().ListPile[1].ListCardInPile), "TC 9H 8S 7D 6C");
  game.Controller().RequestUndo();
  game.Settle();
  // The names are compared in column order, so cards put back in reverse would fail even though
  // they are in the right column.
  EXPECT_EQ(Names(game.Deck().ListPile[0].ListCardInPile), "2D 9H 8S 7D 6C");
  EXPECT_EQ(Names(game.Deck().ListPile[1].ListCardInPile), "TC");
}

TEST(Undo, AFreeCellCardGoesBackToItsOwnCell) {
  HeadlessGame game;
  // QS starts in cell 2 while cells 0 and 1 are empty, so an undo that simply used the first empty
  // cell would be caught.
  PutOnTable(game, MakeDeck({"KH", "5D"}, {"", "", "QS"}));
  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "QS"), {{DropTargetKind::Pile, 0}}));
  game.Settle();
  EXPECT_TRUE(game.Deck().SlotCard.ListSlot[2].IsEmpty);
  game.Controller().RequestUndo();
  game.Settle();
  // Must hold before the next line follows the slot's CardData pointer.
  ASSERT_FALSE(game.Deck().SlotCard.ListSlot[2].IsEmpty);
  EXPECT_EQ(game.Deck().SlotCard.ListSlot[2].CardData->ID, Id(game.Deck(), "QS"));
  EXPECT_EQ(Names(game.Deck().ListPile[0].ListCardInPile), "KH");
}

TEST(Undo, ARecordThatCannotBeReversedGivesTheButtonsBack) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KH", "5D"}, {"QS"}));
  // A handmade record claiming that QS went from cell 0 to column 1, although it still lies in the
  // cell.
  StepData broken(0, Id(game.Deck(), "QS"), -1);
  broken.IdPile = -1;
  broken.OldIdSlot = 0;  // the cell is occupied: nothing can go back there
  broken.AddPileCanMove(1);
  game.Controller().Tools().AddStepData(broken);
  game.Controller().RequestUndo();
  game.Settle();
  EXPECT_TRUE(game.Controller().IsCanRedo);
  EXPECT_TRUE(game.Controller().IsCanHint);
  // The record is removed even though it could not be reversed, so the next undo does not meet it
  // again.
  EXPECT_TRUE(game.Controller().Tools().ListStepData().empty());
}

TEST(Counters, DropTapAndUndoEachCountAsAMove) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KH", "QS", "9D", "AC"}));
  std::vector<int> shown;
  game.Controller().OnMoveChange.Subscribe([&](int moves) { shown.push_back(moves); });
  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "QS"), {{DropTargetKind::Pile, 0}}));
  game.Settle();
  ASSERT_TRUE(game.Gestures().Tap(Id(game.Deck(), "AC")));
  game.Settle();
  game.Controller().RequestUndo();
  game.Settle();
  // The event carries the running total, not a step of one, and the undo raises it to 3 instead of
  // lowering it.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(game.Board().MyResult.Moves, 3);
  // The goal counter counts the two flights, not the undo.
  EXPECT_EQ(game.Progression().GetGoalCounter(GoalCounter::Moves), 2.0f);
  EXPECT_EQ(game.Progression().GetGoalCounter(GoalCounter::TimeUndoUsed), 1.0f);
}

TEST(Counters, AFailedTapCountsNothingAndShakes) {
  HeadlessGame game;
  // 5C has nowhere to go: neither KH nor QD is a red six, the cells are full, and no foundation
  // holds the 4C it would need.
  PutOnTable(game, MakeDeck({"KH 5C", "QD"}, {"2S", "3S", "4S", "6S"}));
  EXPECT_FALSE(game.Gestures().Tap(Id(game.Deck(), "5C")));
  game.Settle();
  EXPECT_EQ(game.Board().MyResult.Moves, 0);
  EXPECT_EQ(game.Requests().Count("shake"), 1);
  EXPECT_EQ(game.Requests().Count("sound", "no_move"), 1);
  EXPECT_TRUE(game.Controller().IsCanHint);
}

TEST(Counters, FreeCellFlightsCountTowardTheFreeCellGoal) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KH 9C", "5D"}));
  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "9C"), {{DropTargetKind::Slot, 0}}));
  game.Settle();
  EXPECT_EQ(game.Progression().GetGoalCounter(GoalCounter::FreeCellUsed), 1.0f);
}

// While a card is in flight the controller ignores requests for a hint or an undo, and it accepts
// them again after landing.
TEST(Flags, UndoAndHintWaitForTheFlightToLand) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KH", "QS", "9D"}));
  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "QS"), {{DropTargetKind::Pile, 0}}));
  EXPECT_FALSE(game.Controller().IsCanHint);
  game.Controller().RequestHint(true);
  game.Controller().RequestUndo();
  EXPECT_EQ(game.Progression().GetGoalCounter(GoalCounter::TimeHintUsed), 0.0f);
  // Still one record: an accepted undo would have taken it off the history.
  EXPECT_EQ(game.Controller().Tools().ListStepData().size(), 1u);
  game.Settle();
  EXPECT_TRUE(game.Controller().IsCanHint);
  EXPECT_TRUE(game.Controller().IsCanRedo);
  EXPECT_TRUE(game.Controller().IsCanPause);
}

TEST(Flags, ARefusedDropFliesBackAndGivesTheButtonsBack) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KH", "QH"}));
  // A red queen does not fit a red king. The refused card still has to fly back, so hints stay
  // blocked until that flight lands, yet no move is counted.
  EXPECT_FALSE(game.Gestures().Drop(Id(game.Deck(), "QH"), {{DropTargetKind::Pile, 0}}));
  EXPECT_FALSE(game.Controller().IsCanHint);
  game.Settle();
  EXPECT_TRUE(game.Controller().IsCanHint);
  EXPECT_EQ(game.Board().MyResult.Moves, 0);
  EXPECT_EQ(game.Requests().Count("flight", "back_to_place"), 1);
}

TEST(FinalScore, TimeBonusDividesAMillionByTheWholeSeconds) {
  struct Case {
    float seconds;
    int score;
    int finalScore;
  };
  // The seconds are cut to a whole number before dividing: 125.7 becomes 125, and 1000000 / 125 +
  // 40 is 8040. Times below one second, including 0, earn the full million, so there is no
  // division by zero.
  const Case cases[] = {{125.7f, 40, 8040}, {100.0f, 0, 10000}, {0.0f, 7, 1000007}, {0.4f, 0, 1000000}};
  for (const Case& c : cases) {
    BoardState board;
    board.TotalSecondsPlayed = c.seconds;
    board.RealScore = c.score;
    EXPECT_EQ(board.CaculateFinalScore(), c.finalScore) << c.seconds;
  }
}

TEST(ToolsUndo, ReversesInTheModelWithoutAFlight) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KH", "QS", "9D"}));
  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "QS"), {{DropTargetKind::Pile, 0}}));
  game.Settle();
  // Taken after the drop has landed, so its own flight is already included and any increase would
  // come from the undo.
  const std::size_t flights = game.View().Flights().size();
  game.Controller().RequestUndoToolsSolve();
  // Checked without a Settle, because this undo changes the deck directly.
  EXPECT_EQ(Names(game.Deck().ListPile[1].ListCardInPile), "QS");
  // The record that was undone remains readable in LastStepData.
  EXPECT_EQ(game.Controller().Tools().LastStepData.IdCard, Id(game.Deck(), "QS"));
  EXPECT_EQ(game.View().Flights().size(), flights);
}

}  // namespace
}  // namespace freecell
