/*
 * Tests the end of a game: the offer to finish it automatically, the automatic run, the win
 * sequence and the highlight of the next cards to go home. Each test builds a board from card
 * names, puts it on a HeadlessGame and acts through the controller or through gestures. Settle()
 * then lets the timed work finish, and the results are read from the board, the recorded flights
 * and the recorded notices. Handlers are subscribed before the action, since events raised earlier
 * would be missed. States that last only while something is running are checked before Settle().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestBoards.h"

namespace freecell {
namespace {

using test::Id;
using test::MakeDeck;
using test::PutOnTable;

// Names the lowest cards of a suit in order: ('S', 3) gives "AS 2S 3S". ranks must be from 0 to
// 13, and 0 gives an empty string. Each card takes two characters and a space, with no space at
// the end; the substr further down relies on that width.
std::string SuitUpTo(char suit, int ranks) {
  // T stands for ten so that every rank is a single character.
  static const std::string names = "A23456789TJQK";
  std::string out;
  for (int r = 0; r < ranks; ++r) {
    if (!out.empty()) out += ' ';
    out += names[r];
    out += suit;
  }
  return out;
}

// Tens and up are left: ordered columns and one card in a free cell.
DeckData NearlyWon() {
  // Makes a full deck: 9 cards on each of four foundations are 36, the columns hold 15 and the
  // free cell 1, together 52. The last name in a column is the card that is open to play.
  return MakeDeck({"KS QH JS TH", "KH QS JH TS", "KD QC JD TC", "KC QD JC"}, {"TD"},
                  {SuitUpTo('S', 9), SuitUpTo('C', 9), SuitUpTo('H', 9), SuitUpTo('D', 9)});
}

// Keeps the order in which the view recorded the flights, which is what lets a test compare who
// went home first.
std::vector<int> FoundationFlights(HeadlessGame& game) {
  std::vector<int> cards;
  for (const CardFlight& f : game.View().Flights()) {
    if (f.Kind == FlightKind::ToFoundation) cards.push_back(f.IdCard);
  }
  return cards;
}

TEST(AutoCompleteOffer, OrderedColumnsAreOfferedEvenWithCardsInFreeCells) {
  HeadlessGame game;
  PutOnTable(game, NearlyWon());
  EXPECT_TRUE(game.Controller().CanAutoCompleteGame());
  // The popup is counted without settling, so the offer has to be made within this call.
  game.Controller().RequestCheckAutoComplete();
  EXPECT_EQ(game.Requests().Count("popup", "Popup_Autocomplete"), 1);
}

TEST(AutoCompleteOffer, DecliningHoldsUntilTheBoardIsOutOfOrder) {
  HeadlessGame game;
  // 5D on 9C is the only break in the order, because it is not one rank below the card it lies on.
  // Moving it away makes the board ordered, and putting it back breaks it again. Column 3 is empty
  // so that QH has somewhere to go.
  PutOnTable(game, MakeDeck({"KS QH", "9C 5D", "KD", "", "", "", "", ""}));
  GameController& controller = game.Controller();
  std::vector<bool> captions;
  // Records every change of the caption, true when the offer is declined and false when that is
  // lifted, so that a repeated event would show as an extra entry.
  controller.OnCancelAutoComplete.Subscribe([&](bool c) { captions.push_back(c); });
  const auto offers = [&] { return game.Requests().Count("popup", "Popup_Autocomplete"); };

  // The test never asks for the check itself; a completed move on its own has to lead to the
  // offer.
  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "5D"), {{DropTargetKind::Slot, 0}}));
  game.Settle();
  ASSERT_EQ(offers(), 1);
  controller.RequestCancelAutoComplete();

  // A move between ordered columns keeps the board ordered: no new offer.
  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "QH"), {{DropTargetKind::Pile, 3}}));
  game.Settle();
  // Takes back only the QH move. The board is ordered before and after it, so the refusal must
  // hold through an undo as well.
  controller.RequestUndo();
  game.Settle();
  EXPECT_EQ(offers(), 1);
  EXPECT_TRUE(controller.IsCancelAutoComplete);
  EXPECT_EQ(captions, (std::vector<bool>{true}));

  // Undo puts the board out of order: the caption reads PLAY again ...
  controller.RequestUndo();
  game.Settle();
  EXPECT_EQ(captions, (std::vector<bool>{true, false}));
  EXPECT_FALSE(controller.IsCancelAutoComplete);
  // ... and the next ordered board is offered again.
  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "5D"), {{DropTargetKind::Slot, 0}}));
  game.Settle();
  EXPECT_EQ(offers(), 2);
}

TEST(AutoCompleteRun, ColumnCardsGoHomeBeforeFreeCellCardsAndTheGameIsWon) {
  HeadlessGame game;
  PutOnTable(game, NearlyWon());
  game.Controller().ShowAutoCompleteAnim();
  // Read before Settle(), while the run is still going: hints are closed for as long as the
  // controller plays by itself.
  EXPECT_TRUE(game.Board().IsActiveAutoComplete);
  EXPECT_FALSE(game.Controller().IsCanHint);
  game.Settle();

  EXPECT_TRUE(game.Board().IsCompletedGame);
  EXPECT_FALSE(game.Board().IsActiveAutoComplete);
  const std::vector<int> order = FoundationFlights(game);
  // Fifteen column cards and the one in the free cell.
  ASSERT_EQ(order.size(), 16u);
  // Gives a card's place in the flight order. A card that never flew gets order.size(), which is
  // 16 here and so later than every real place.
  const auto at = [&](const char* name) {
    return std::find(order.begin(), order.end(), Id(game.Deck(), name)) - order.begin();
  };
  // The free-cell ten waits for every exposed column card that could go home.
  EXPECT_GT(at("TD"), at("TH"));
  EXPECT_GT(at("TD"), at("TS"));
  EXPECT_GT(at("TD"), at("TC"));
  EXPECT_LT(at("TH"), at("TS"));  // lower columns first
  // Cards sent home automatically count like played ones: 16 moves at 10 points each make 160.
  EXPECT_EQ(game.Board().MyResult.Moves, 16);
  EXPECT_EQ(game.Board().RealScore, 160);
  EXPECT_EQ(game.Requests().Count("popup", "Popup_Result"), 1);
}

// Flights last a frame longer than the gap between auto-complete moves, so
// the last two are in the air together; the win must still wait for the last.
TEST(AutoCompleteRun, TheWinWaitsForTheLastCardAndCountsIt) {
  struct Case {
    const char* name;
    std::vector<std::string> piles;
    std::vector<std::string> slots;
    std::vector<std::string> foundations;
    float timeMoveCard;
  };
  // Twelve cards on each foundation leave the four kings, 52 - 48 = 4.
  const std::vector<std::string> kingsOut = {SuitUpTo('S', 12), SuitUpTo('C', 12), SuitUpTo('H', 12),
                                             SuitUpTo('D', 12)};
  // Diamonds stop at the jack, which leaves five cards: QD and the four kings. QD lies on KC and
  // must also go before KD, so the run has to free one card in the column and wait with another in
  // the free cell.
  const std::vector<std::string> queenAndKingsOut = {SuitUpTo('S', 12), SuitUpTo('C', 12), SuitUpTo('H', 12),
                                                     SuitUpTo('D', 11)};
  const Case cases[] = {
      {"one card", {"KS"}, {}, {SuitUpTo('S', 12), SuitUpTo('C', 13), SuitUpTo('H', 13), SuitUpTo('D', 13)}, 0.3f},
      {"four kings", {"KS", "KH", "KC", "KD"}, {}, kingsOut, 0.3f},
      {"column and free cells", {"KC QD", "KS"}, {"KH", "", "KD"}, queenAndKingsOut, 0.3f},
      {"quick flights", {"KC QD", "KS"}, {"KH", "", "KD"}, queenAndKingsOut, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessGame game(nullptr, nullptr, 1, c.timeMoveCard);
    PutOnTable(game, MakeDeck(c.piles, c.slots, c.foundations));
    GameController& controller = game.Controller();
    // What the foundations do not hold yet: 1, 4, 5 and 5 for the cases above. Every count below
    // follows from it.
    int cardsLeft = 52;
    for (const FoundationData& f : game.Deck().ListFoundation) cardsLeft -= static_cast<int>(f.ListCard.size());

    int wins = 0;
    // Starts at values that no win could produce, so a win that never ran cannot pass for one with
    // correct figures.
    int movesAtWin = -1;
    int scoreAtWin = -1;
    float goalMovesAtWin = -1.0f;
    std::size_t flightsAtWin = 0;
    int landingsAtWin = 0;
    double winTime = -1.0;
    double lastLanding = -1.0;
    int countedAfterWin = 0;
    // Blocking the panel is taken as the moment of the win. The figures are copied right here,
    // because after Settle() one could no longer tell whether the last card was counted before the
    // win or after it.
    controller.OnBlockPannel.Subscribe([&](bool isBlock) {
      if (!isBlock) return;
      ++wins;
      movesAtWin = game.Board().MyResult.Moves;
      scoreAtWin = game.Board().RealScore;
      goalMovesAtWin = game.Progression().GetGoalCounter(GoalCounter::Moves);
      flightsAtWin = game.View().Flights().size();
      landingsAtWin = game.Requests().Count("sound", ToString(CardSound::EnterFoundation));
      winTime = game.Scheduler().Now();
    });
    // A move is counted when its card lands, so the last call gives the time of the last landing.
    // Together with the score handler it also notices anything that is counted too late.
    controller.OnMoveChange.Subscribe([&](int) {
      lastLanding = game.Scheduler().Now();
      if (wins > 0) ++countedAfterWin;
    });
    controller.OnScoreChange.Subscribe([&](int) {
      if (wins > 0) ++countedAfterWin;
    });

    controller.ShowAutoCompleteAnim();
    game.Settle();

    ASSERT_TRUE(game.Board().IsCompletedGame);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(std::count(game.Progression().Calls.begin(), game.Progression().Calls.end(), "UpdateWinStreak"), 1);
    EXPECT_EQ(FoundationFlights(game).size(), static_cast<std::size_t>(cardsLeft));
    // Every card had flown and landed, and was counted, when the win ran ...
    EXPECT_EQ(flightsAtWin, static_cast<std::size_t>(cardsLeft));
    // Each landing on a foundation asks for this sound once, which makes the sounds a second count
    // beside the flights.
    EXPECT_EQ(landingsAtWin, cardsLeft);
    EXPECT_EQ(movesAtWin, cardsLeft);
    EXPECT_EQ(scoreAtWin, 10 * cardsLeft);
    EXPECT_FLOAT_EQ(goalMovesAtWin, static_cast<float>(cardsLeft));
    // Equal times are allowed: the win may follow the last landing within the same moment.
    EXPECT_GE(winTime, lastLanding);
    // ... and nothing flew or was counted after it.
    EXPECT_EQ(game.View().Flights().size(), flightsAtWin);
    EXPECT_EQ(countedAfterWin, 0);
    EXPECT_EQ(game.Board().MyResult.Moves, cardsLeft);
    EXPECT_EQ(game.Board().RealScore, 10 * cardsLeft);

    // The time bonus uses whole seconds, rounded down and at least 1, so a very short game does
    // not divide by zero. With 5 cards and 2.9 seconds the score is 1000000 / 2 + 50 = 500050.
    const int seconds = std::max(1, static_cast<int>(game.Board().TotalSecondsPlayed));
    EXPECT_EQ(game.Board().FinalScore, 1000000 / seconds + 10 * cardsLeft);
    int endLevels = 0;
    int results = 0;
    for (const Notice& n : game.Requests().Notices()) {
      if (n.Kind == "analytics" && n.Text == "end_level") {
        ++endLevels;
        // The analytics are sent at the win, so a win that came one landing too early would report
        // one move less here.
        EXPECT_EQ(n.Params.at(2), (std::pair<std::string, std::string>{"move", std::to_string(cardsLeft)}));
      }
      if (n.Kind == "popup" && n.Text == "Popup_Result") {
        ++results;
        EXPECT_EQ(n.Params.at(0).second, std::to_string(game.Board().FinalScore));
        EXPECT_EQ(n.Params.at(1).second, std::to_string(cardsLeft));
      }
    }
    // Counted over all notices, so that a win sequence run twice would show.
    EXPECT_EQ(endLevels, 1);
    EXPECT_EQ(results, 1);
  }
}

// No ace is on the table and the foundations are empty, so no card can go home. The run must then
// end by itself and release what it had locked, or the player could not go on.
TEST(AutoCompleteRun, ABoardWithNothingToSendHomeIsHandedBack) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KS QH", "9C 5D"}));
  game.Controller().ShowAutoCompleteAnim();
  game.Settle();
  EXPECT_FALSE(game.Board().IsActiveAutoComplete);
  EXPECT_TRUE(game.Controller().IsCanHint);
  EXPECT_FALSE(game.View().IsInputDisabled());
  EXPECT_FALSE(game.View().IsBottomBoardBlocked());
}

TEST(WinSequence, RunsOnceAndOpensTheResultAfterTheCinematic) {
  HeadlessGame game;
  PutOnTable(game, MakeDeck({"KS"}, {}, {SuitUpTo('S', 12), SuitUpTo('C', 13), SuitUpTo('H', 13), SuitUpTo('D', 13)}));
  game.Board().TimePlayedInOneDeal = 100.0f;  // the board clock continues from here
  std::vector<std::string> events;
  game.Controller().OnBlockPannel.Subscribe([&](bool b) { events.push_back(b ? "block" : "unblock"); });
  game.Controller().OnUpdateGoalDone.Subscribe([&](int) { events.push_back("goals"); });
  game.Controller().OnCancelAutoComplete.Subscribe([&](bool) { events.push_back("caption"); });

  ASSERT_TRUE(game.Gestures().Drop(Id(game.Deck(), "KS"), {{DropTargetKind::Foundation, 0}}));
  game.Settle();
  // The game is already won, so the answer is still true, but the events and the win streak below
  // must show a single run.
  EXPECT_TRUE(game.Controller().RequestCheckCompletedGame());  // a second check repeats nothing

  EXPECT_EQ(events, (std::vector<std::string>{"caption", "block", "goals"}));
  EXPECT_EQ(std::count(game.Progression().Calls.begin(), game.Progression().Calls.end(), "UpdateWinStreak"), 1);
  // The total is taken from the view's clock, which started from the 100 seconds set above. Cut to
  // whole seconds it gives the bonus 1000000 / 100 = 10000.
  EXPECT_FLOAT_EQ(game.Board().TotalSecondsPlayed, game.View().TimePlaying());
  EXPECT_EQ(game.Board().FinalScore, 10000 + 10);  // the time bonus and the king sent home
  EXPECT_FALSE(game.View().IsGameStarted());
  EXPECT_FALSE(game.View().IsTopBarShown());
  EXPECT_TRUE(game.View().IsFxWinning());
  EXPECT_FALSE(game.Controller().IsCanRedo);

  // Order of what was asked: the cinematic, the analytics, then (when it ends) the result.
  std::vector<std::string> asked;
  // Every popup is collected, so an auto-complete offer made on the way to the win would appear as
  // an extra entry.
  for (const Notice& n : game.Requests().Notices()) {
    if (n.Kind == "cinematic" || n.Kind == "analytics" || n.Kind == "popup") asked.push_back(n.Text);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"win", "end_level", "Popup_Result"}));
}

TEST(WinSequence, EndLevelReportsTheGameAndEveryGoal) {
  HeadlessGame game;
  // One goal reached and one still open, because the two are reported differently: the open one
  // adds its number to the text.
  game.Progression().Goals = {{4, true}, {7, false}};
  PutOnTable(game, MakeDeck({"KS"}, {}, {SuitUpTo('S', 12), SuitUpTo('C', 13), SuitUpTo('H', 13), SuitUpTo('D', 13)}));
  ASSERT_TRUE(game.Gestures().Tap(Id(game.Deck(), "KS")));
  game.Settle();
  std::vector<AnalyticsParams> goals;
  for (const Notice& n : game.Requests().Notices()) {
    if (n.Kind == "analytics" && n.Text == "end_level") {
      EXPECT_EQ(n.Params.at(2), (std::pair<std::string, std::string>{"move", "1"}));
      EXPECT_EQ(n.Params.at(3).first, "undo");
    }
    if (n.Kind == "analytics" && n.Text == "goal") goals.push_back(n.Params);
  }
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(goals[0].at(0).second, "Finish");
  EXPECT_EQ(goals[1].at(0).second, "Unfinished_7");
}

// The cards are expected lowest rank first and, within a rank, in the order spades, clubs, hearts,
// diamonds. With AC and 2C home, 3C therefore comes after the three aces. A suit that is complete
// contributes nothing.
TEST(NextCardsHome, TheLowestCardOfEachSuitStillOut) {
  struct Case {
    std::vector<std::string> foundations;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{}, {"AS", "AC", "AH", "AD"}},
      {{"AC 2C"}, {"AS", "AH", "AD", "3C"}},
      {{SuitUpTo('S', 13)}, {"AC", "AH", "AD"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> piles;
    // Puts the rest of each suit into a column of its own with the lowest card at the base. The
    // cards to be highlighted are thus buried, which shows that they need not be playable.
    for (char suit : std::string("SCHD")) {
      int home = 0;
      for (const std::string& f : c.foundations) {
        if (f.back() == suit) home = static_cast<int>(test::Split(f).size());
      }
      // Skips three characters for each card at home: with 2 home, substr(6) starts at "3C". A
      // complete suit has to be left out, as its text is only 38 characters long and substr(39)
      // would throw.
      if (home < 13) piles.push_back(SuitUpTo(suit, 13).substr(home * 3));
    }
    HeadlessGame game;
    PutOnTable(game, MakeDeck(piles, {}, c.foundations));
    std::vector<int> shown;
    game.Controller().OnHighLightCardNextCardToHomeCell.Subscribe(
        [&](const std::vector<int>& ids, bool) { shown = ids; });
    game.Controller().RequestHighLightNextCardToHomeCell(false);
    game.Settle();
    std::vector<int> expected;
    for (const std::string& name : c.expected) expected.push_back(Id(game.Deck(), name));
    // Compared as lists, so the order matters as well as the cards.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(game.View().Highlighted(), expected);  // handed to the pool a moment later
  }
}

}  // namespace
}  // namespace freecell
