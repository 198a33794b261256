/*
 * Checks which events a GameController raises, with what values and in what order. Tests subscribe
 * lambdas that write to locals, then call controller requests or gestures on a headless game and
 * compare what was recorded. Some events are raised inside the call itself and others when a
 * card's flight lands, so the tests that move cards call Settle before they check the rest. The
 * lambdas capture by reference, so the locals must still exist whenever an event can be raised.
 */
#include <gtest/gtest.h>

#include "TestBoards.h"

namespace freecell {
namespace {

using test::Id;
using test::MakeDeck;
using test::PutOnTable;

TEST(LoadSetting, RaisesEveryStoredSettingInItsOrder) {
  HeadlessGame game;
  SettingData& s = game.Progression().Settings;
  // Settings are written straight into the progression data, which raises nothing; the events
  // recorded below therefore come from LoadSetting alone.
  s.IsSoundEffOn = false;
  s.IsAutoHintOn = false;
  s.FreecellLocation = FreeCellLocation::LEFT;
  s.Orientation = Orientation::LANDSCAPE;
  GameController& c = game.Controller();
  std::vector<std::string> raised;
  c.OnSoundEffChange.Subscribe([&](bool v) { raised.push_back(std::string("sound ") + (v ? "on" : "off")); });
  c.OnCardHighlightChange.Subscribe([&](bool) { raised.push_back("card highlight"); });
  c.OnAutoHintChange.Subscribe([&](bool v) { raised.push_back(std::string("auto hint ") + (v ? "on" : "off")); });
  c.OnEmptyTableauChange.Subscribe([&](bool) { raised.push_back("empty tableau"); });
  c.OnHighlightNextCardChange.Subscribe([&](bool) { raised.push_back("next card"); });
  c.OnFreeCellLocationChange.Subscribe([&](FreeCellLocation l) { raised.push_back("cells " + std::to_string(int(l))); });
  c.OnOrientationChange.Subscribe([&](Orientation o) { raised.push_back("orientation " + std::to_string(int(o))); });
  // The expected list has no "auto collect" entry, so this subscriber makes the test fail if
  // LoadSetting raises that event too.
  c.OnAutoCollectGoalsChange.Subscribe([&](bool) { raised.push_back("auto collect"); });
  // Switched on beforehand so that the last check proves LoadSetting turned the service off, not
  // that it was off from the start.
  game.Services().SetAutoHintActive(true);
  c.LoadSetting();
  // Comparing whole vectors checks order, values and length at once, so a repeated event also
  // fails. The digits are the enumerators' integer values: LEFT is 0 and LANDSCAPE is 2, and
  // renumbering either enum breaks this line.
  EXPECT_EQ(raised, (std::vector<std::string>{"sound off", "card highlight", "auto hint off", "empty tableau",
                                              "next card", "cells 0", "orientation 2"}));
  EXPECT_FALSE(game.Services().IsAutoHintActive());
}

// Each case ties a request method to the setting it flips and the event it raises, through member
// pointers, so a new toggle needs just one more row.
TEST(SettingsToggles, EachFlipsItsSettingAndTellsTheNewValue) {
  struct Case {
    const char* name;
    void (GameController::*toggle)();
    bool SettingData::*field;
    Event<bool> ControllerEvents::*event;
  };
  const Case cases[] = {
      {"sound", &GameController::RequestChangeSoundEff, &SettingData::IsSoundEffOn, &ControllerEvents::OnSoundEffChange},
      {"card highlight", &GameController::RequestChangeCardHighlight, &SettingData::IsCardHightLightOn,
       &ControllerEvents::OnCardHighlightChange},
      {"empty tableau", &GameController::RequestChangeEmptyTableauHighlight, &SettingData::IsEmptyTableauOn,
       &ControllerEvents::OnEmptyTableauChange},
      {"next card", &GameController::RequestChangeHighlightNextCard, &SettingData::IsHighlightNextCardOn,
       &ControllerEvents::OnHighlightNextCardChange},
      {"auto hint", &GameController::RequestChangeAutoHint, &SettingData::IsAutoHintOn,
       &ControllerEvents::OnAutoHintChange},
      {"auto collect", &GameController::RequestChangeAutoCollectGoal, &SettingData::IsAutoCollectGoals,
       &ControllerEvents::OnAutoCollectGoalsChange},
  };
  for (const Case& c : cases) {
    // A new game for each case keeps the toggles apart and gives each setting its default value.
    HeadlessGame game;
    PutOnTable(game, MakeDeck({"KS"}));
    std::vector<bool> told;
    (game.Controller().*c.event).Subscribe([&](bool v) { told.push_back(v); });
    (game.Controller().*c.toggle)();
    (game.Controller().*c.toggle)();
    // Two toggles must report false and then true, which holds only if the setting starts out on.
    // The parentheses around the vector keep the macro from splitting its arguments at the comma
    // inside the braces.
    EXPECT_EQ(told, (std::vector<bool>{false, true})) << c.name;
    EXPECT_TRUE(game.Progression().Settings.*c.field) << c.name;
  }
}

// Switching the highlight off sends an empty id list, and switching it on sends the cards that can
// go home now. Both aces qualify; 2S is exposed too but has to wait for AS.
TEST(SettingsToggles, NextCardHighlightHidesAtOnceAndShowsTheCurrentSet) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"AS", "2S", "AH"}));
  std::vector<std::vector<int>> shown;
  game.Controller().OnHighLightCardNextCardToHomeCell.Subscribe(
      [&](const std::vector<int>& ids, bool) { shown.push_back(ids); });
  game.Controller().RequestChangeHighlightNextCard();  // off
  game.Controller().RequestChangeHighlightNextCard();  // on
  // An ASSERT, because the lines below index shown[0] and shown[1] and would read past the end if
  // an event were missing.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[0].empty());
  EXPECT_EQ(shown[1], (std::vector<int>{Id(game.Deck(), "AS"), Id(game.Deck(), "AH")}));
}

TEST(SettingsToggles, AutoHintRestartsTheIdleClockFromZero) {
  HeadlessGame game;
  // Starts from off, so the first request switches the hint on and the second switches it off
  // again.
  game.Progression().Settings.IsAutoHintOn = false;
  game.Controller().RequestChangeAutoHint();
  EXPECT_TRUE(game.Services().IsAutoHintActive());
  EXPECT_EQ(game.Services().IdleSeconds(), 0.0f);
  game.Controller().RequestChangeAutoHint();
  EXPECT_FALSE(game.Services().IsAutoHintActive());
  game.Controller().RequestChangeFreeCellLocation(FreeCellLocation::LEFT);
  EXPECT_EQ(game.Progression().Settings.FreecellLocation, FreeCellLocation::LEFT);
}

TEST(ControllerEvents, ASubscriberMayRemoveItselfWhileBeingCalled) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KH", "QS", "JD"}));
  GameController& c = game.Controller();
  std::vector<std::string> calls;
  // Declared before the lambda that uses it and captured by reference: the id is known only once
  // Subscribe has returned, and a copy would stay 0.
  SubscriptionId self = 0;
  c.OnMoveChange.Subscribe([&](int m) { calls.push_back("first " + std::to_string(m)); });
  self = c.OnMoveChange.Subscribe([&](int m) {
    calls.push_back("once " + std::to_string(m));
    c.OnMoveChange.Unsubscribe(self);
  });
  // Registered after the subscriber that removes itself, to show that the removal does not make
  // the same round skip the next one.
  c.OnMoveChange.Subscribe([&](int m) { calls.push_back("last " + std::to_string(m)); });
  c.RequestUpdateMove();
  c.RequestUpdateMove();
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "once 1", "last 1", "first 2", "last 2"}));
}

TEST(ControllerEvents, AColumnMoveAnswersInTheOrderItsFlightLands) {
  HeadlessGame game;
  // QS lands on KH in column 0 and leaves 8D exposed in column 1.
  PutOnTable(game, MakeDeck({"KH", "8D QS", "JD"}));
  GameController& c = game.Controller();
  std::vector<std::string> order;
  c.OnMoveChange.Subscribe([&](int) { order.push_back("move"); });
  c.OnReloadCardData.Subscribe([&](int) { order.push_back("reload"); });
  // The two words tell the flip argument apart; the expected "status" means the event came with
  // flip false.
  c.OnStatusCardChange.Subscribe([&](int, CardStatus, bool flip) { order.push_back(flip ? "flip" : "status"); });
  c.OnRecaculateCardOnPile.Subscribe([&] { order.push_back("recalculate"); });
  c.OnHighLightCardNextCardToHomeCell.Subscribe([&](const std::vector<int>&, bool) { order.push_back("highlight"); });
  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "QS"), {{DropTargetKind::Pile, 0}}));
  EXPECT_EQ(order, (std::vector<std::string>{"move"}));  // counted at the drop, before the flight lands
  game.Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"move", "reload", "status", "recalculate", "highlight"}));
}

TEST(ControllerEvents, EventsNoOperationRaisesStaySilentThroughAWholeGame) {
  HeadlessGame game;
  int called = 0;
  game.Controller().OnHintCard.Subscribe([&](const StepData&) { ++called; });
  game.Controller().OnMoveToFoundation.Subscribe([&](int, int) { ++called; });
  game.Controller().OnMoveAllCardInPack.Subscribe([&](int) { ++called; });
  std::vector<int> sorted(52);
  // The identity order 0 to 51 gives the same deal on every run.
  for (int i = 0; i < 52; ++i) sorted[i] = i;
  game.Controller().LoadGamePlayWithDeck(game.Controller().Tools().ParseListNumberToDeckData(sorted));
  game.Settle();
  for (int i = 0; i < 40; ++i) {
    game.Controller().RequestHint(true);
    // Taps every card id and ignores the results, since many of these cards cannot move; what
    // matters is that hints, taps and landings are exercised over many rounds.
    for (int id = 0; id < 52; ++id) game.Gestures().Tap(id);
    game.Settle();
  }
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace freecell
