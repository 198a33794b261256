/*
 * Checks hint finding at three levels: the pass that interleaves candidates' targets, the search
 * over a bare deck, and a full hint request on a headless game. The request leaves its suggestions
 * in the board's ListHintData, while the display, banners and highlights are read back as counted
 * requests. Settle runs before the results are read.
 */
#include <gtest/gtest.h>

#include "TestBoards.h"
#include "core/HintSearch.h"

namespace freecell {
namespace {

using test::Id;
using test::MakeDeck;
using test::PutOnTable;

// Targets keep the order given, which matters because pass 0 takes each candidate's first target,
// pass 1 its second, and so on.
StepData Candidate(int idCard, std::vector<int> targets) {
  StepData step(0, idCard, 0);
  for (int t : targets) step.AddPileCanMove(t);
  return step;
}

// Pass 0 gives 10 to 5, 11 to 1 and 12 to 2. Pass 1 gives 10 to 6 and 12 to 3, while card 11 has
// no target left, making five attempts.
TEST(HintPass, FirstTargetsOfEveryCandidateComeBeforeAnySecondTarget) {
  std::vector<HintData> list;
  const int attempts = HintSearch::InterleavedPass(
      {Candidate(10, {5, 6}), Candidate(11, {1}), Candidate(12, {2, 3})}, list);
  EXPECT_EQ(attempts, 5);
  const std::vector<HintData> expected = {{10, CardLocation::InPile, 5}, {11, CardLocation::InPile, 1},
                                          {12, CardLocation::InPile, 2}, {10, CardLocation::InPile, 6},
                                          {12, CardLocation::InPile, 3}};
  EXPECT_EQ(list, expected);
}

// The last candidate repeats card 1 with target 0, so it adds an attempt but no hint. The second
// targets 4, 5 and 7 are not tried.
TEST(HintPass, APassThatHasBegunIsFinishedAndDuplicatesStillCount) {
  std::vector<HintData> list;
  const int attempts = HintSearch::InterleavedPass(
      {Candidate(1, {0, 4, 6}), Candidate(2, {0, 5}), Candidate(3, {1}), Candidate(4, {2}), Candidate(1, {0, 7})},
      list);
  // Pass 0 makes five attempts (one a duplicate) and the list stops there.
  EXPECT_EQ(attempts, 5);
  EXPECT_EQ(list.size(), 4u);
  std::vector<HintData> none;
  EXPECT_EQ(HintSearch::InterleavedPass({}, none), 0);
}

TEST(HintSearch, FreeCellAceComesFirstAndTheTwoFollowsOnceItIsPlayable) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KD 2S", "9H"}, {"AS"}));
  game.Controller().RequestHint(true);
  game.Settle();
  const int ace = Id(game.Deck(), "AS");
  const int two = Id(game.Deck(), "2S");
  ASSERT_FALSE(game.Board().ListHintData.empty());
  EXPECT_EQ(game.Board().ListHintData.front(), HintData(ace, CardLocation::InFoundation, 0));
  // 2S is exposed, but its foundation has no ace yet, so no hint may name it.
  for (const HintData& hint : game.Board().ListHintData) EXPECT_NE(hint.IdCard, two);

  ASSERT_TRUE(game.Gestures().Tap(ace));
  game.Settle();
  game.Controller().RequestHint(true);
  game.Settle();
  ASSERT_FALSE(game.Board().ListHintData.empty());
  EXPECT_EQ(game.Board().ListHintData.front(), HintData(two, CardLocation::InFoundation, 0));
  // Two requests made with true add up to two hints used.
  EXPECT_EQ(game.Progression().GetGoalCounter(GoalCounter::TimeHintUsed), 2.0f);
}

// 6H already lies on a black seven, so moving it to 7C would gain nothing.
TEST(HintSearch, ACardAlreadyOnAFittingCardIsNotSuggested) {
  const DeckData deck = MakeDeck({"KD 7S 6H", "7C"});
  EXPECT_TRUE(HintSearch::CollectHints(deck).empty());
}

TEST(Hint, WhatTheDisplayAndBannerSayForEachKindOfBoard) {
  // Every card here is red and none is an ace, so no column takes another's card and no foundation
  // can start. The red cards in the cells keep it that way.
  const std::vector<std::string> stuck = {"KD", "QH", "JD", "TH", "9D", "8H", "7D", "6H"};
  struct Case {
    const char* name;
    std::vector<std::string> piles, slots;
    int displays;
    const char* banner;  // "" for none
    int emptyHighlights;
  };
  // The first board has exactly six suggestions: four aces go home, 8H fits 9S and 7C fits 8H.
  const Case cases[] = {
      {"six suggestions: five shown and a note", {"AS", "AH", "AD", "AC", "9S", "8H", "7C", "KD"}, {}, 1,
       "ADDITIONAL MOVES NOT SHOWN", 0},
      {"a few suggestions", {"KD", "QS", "2H"}, {"5D", "4H", "3D", "2D"}, 1, "", 0},
      {"nothing but an empty cell", stuck, {"5D", "4H", "3D", ""}, 0, "MOVE CARD TO AN EMPTY SLOT", 1},
      {"nothing at all", stuck, {"5D", "4H", "3D", "2D"}, 0, "NO MOVE AVAILABLE", 0},
  };
  for (const Case& c : cases) {
    HeadlessGame game;
    PutOnTable(game, MakeDeck(c.piles, c.slots));
    // Passing false asks for a hint without adding to the hint goal, as the last check of the loop
    // confirms.
    game.Controller().RequestHint(false);
    game.Settle();
    EXPECT_EQ(game.Requests().Count("hint_display"), c.displays) << c.name;
    const int banners = game.Requests().Count("banner");
    EXPECT_EQ(banners, *c.banner ? 1 : 0) << c.name;
    // The first count allows one banner in total; this one makes sure it carries the right text.
    if (*c.banner) {
      EXPECT_EQ(game.Requests().Count("banner", c.banner), 1) << c.name;
    }
    EXPECT_EQ(game.Requests().Count("hint_empty_slot") + game.Requests().Count("hint_empty_pile"), c.emptyHighlights)
        << c.name;
    EXPECT_FALSE(game.Controller().IsShowHint) << c.name;
    EXPECT_EQ(game.Progression().GetGoalCounter(GoalCounter::TimeHintUsed), 0.0f) << c.name;
  }
}

TEST(Hint, APausedBoardGetsNoHint) {
  HeadlessGame game;
  // A lone ace would normally give a suggestion, so the silence comes from the pause.
  PutOnTable(game, MakeDeck({"AS"}));
  game.View().SetGamePaused(true);
  game.Controller().RequestHint(true);
  game.Settle();
  EXPECT_EQ(game.Requests().Count("hint_display"), 0);
  EXPECT_EQ(game.Progression().GetGoalCounter(GoalCounter::TimeHintUsed), 0.0f);
}

}  // namespace
}  // namespace freecell
