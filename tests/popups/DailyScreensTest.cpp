// The daily challenge, statistics and leaderboard screens, from the play
// menu on the headless board: the calendar of the window with today ringed,
// today's deal started from it and its win unlocking the day once; the
// statistics of a series of games; the leaderboard offline; the back key and
// the orientation rules of every popup.
#include <string>

#include "PopupWorld.h"
#include "engine/scene/TextView.h"
#include "model/TestDeals.h"
#include "popups/daily/DailyStatus.h"
#include "popups/daily/PopupDailyChallenge.h"
#include "popups/editname/PopupEditName.h"
#include "popups/leaderboard/LeaderboardPort.h"
#include "popups/leaderboard/PopupLeaderboard.h"
#include "popups/play/PopupPlay.h"
#include "popups/rating/PopupRating.h"
#include "popups/stats/PopupStatistics.h"
#include "popups/stats/StatisticsText.h"
#include "ui/Button.h"
#include "ui/Tabs.h"
#include "ui/TextField.h"

namespace freecell::popups {
namespace {

using testing::PopupWorld;

// The tests take this day as the current one: its cell must be the ringed one, and 16 March is
// checked as tomorrow. The ids in the fixture's deal table end in month and day, so moving this
// date means moving DailyChallenge_3_15 with it.
constexpr Date kToday{2024, 3, 15};

// Each test gets its own PopupWorld, so unlocked days, statistics and the user name never carry
// over between tests. The screens are reached as a player reaches them, through a button of the
// play menu, and PlayToday followed by WinTheDeal makes one full round that ends with no popup
// open.
class DailyScreensTest : public ::testing::Test {
 protected:
  DailyScreensTest() {
    // Only 15 March and 2 March have a deal. The calendar test relies on the gap: 3 March lies in
    // the window and in the past, yet must not be playable.
    w.config->DailyChallengeConfig.ListMapDataChallenge = {{"DailyChallenge_3_15", "15/03"},
                                                           {"DailyChallenge_3_2", "02/03"}};
    for (const char* id : {"DailyChallenge_3_15", "DailyChallenge_3_2"}) {
      // The deal's text is stored under the table's id with this folder in front, so both lists of
      // ids have to stay the same. The sorted deal is used because it can be sent home by
      // auto-complete without playing a move.
      w.texts.Texts[std::string("Data/DailyChallenge/") + id] =
          LevelDataToJson(LevelData{freecell::testing::SortedDeal(), {}});
    }
  }

  // The menu's button, then the next popup's fade-in.
  template <class Popup>
  Popup& FromMenu(ui::Button* PopupPlay::Layout::*button) {
    // The menu is requested directly here and not by a tap on the board, and its buttons take no
    // tap until its fade-in is over, hence the wait before the tap below.
    w.requests->RequestShowPopupPlay();
    w.h.Advance(PopupWorld::kShown);
    PopupPlay* menu = w.Top<PopupPlay>();
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_NE(menu, nullptr);
    // The member pointer picks the button out of the portrait layout, so one helper serves every
    // entry of the menu. The board must therefore be in portrait when this is called.
    w.h.Tap(&(menu->Potrait().*button)->GetNode());
    // Two waits in one: the menu has to fade out before the chosen popup comes, and that popup
    // then needs its own fade-in before it answers taps and keys.
    w.h.Advance(PopupWorld::kClosed + PopupWorld::kShown);
    Popup* popup = w.Top<Popup>();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  // Sends every card of the dealt sorted deal home and closes the result
  // and what follows it.
  void WinTheDeal() {
    w.C().ShowAutoCompleteAnim();
    // Steps half a second at a time until the result popup is on the stack, and gives up after 50
    // steps, which is 25 seconds of game time. The win is then asserted, so a timeout shows up as
    // a failure there.
    for (float t = 0; t < 25.0f && w.manager->TotalPopupOnStack() == 0; t += 0.5f) w.h.Advance(0.5f);
    ASSERT_TRUE(w.C().IsWinGame());
    w.h.Advance(PopupWorld::kShown);
    w.h.PressKey(engine::Key::Back);
    w.h.Advance(4.0f);
    // A rating request may or may not follow the result. It is put off when it comes, because the
    // next visit to the menu has to start from an empty stack.
    if (PopupRating* rating = w.Top<PopupRating>()) {
      rating->ClickLater();
      w.h.Advance(PopupWorld::kClosed);
    }
    ASSERT_EQ(w.manager->TotalPopupOnStack(), 0);
  }
  void PlayToday() {
    PopupDailyChallenge& calendar = FromMenu<PopupDailyChallenge>(&PopupPlay::Layout::DailyChallenge);
    const DailyStatus* today = calendar.CellOf(calendar.Potrait(), kToday);
    ASSERT_NE(today, nullptr);
    w.h.Tap(&today->GetNode());
    w.h.Advance(PopupWorld::kClosed + PopupWorld::kDeal);
    // The id shows that the deal came from the table's row for today and not from an ordinary new
    // deal.
    ASSERT_EQ(w.model->Board.CurrentMapData.MapId, "DailyChallenge_3_15");
  }

  PopupWorld w;
};

TEST_F(DailyScreensTest, TheCalendarShowsTheWindowWithTodayAndTheUnlockedDays) {
  // One day in each month gives the 1/20 expected twice below. 10 February has no row in the deal
  // table and still counts, so the count follows the unlocked days and not the deals on offer.
  w.progression->RequestUnlockDataDailyChallenge({2024, 2, 10});
  w.progression->RequestUnlockDataDailyChallenge({2024, 3, 2});
  PopupDailyChallenge& calendar = FromMenu<PopupDailyChallenge>(&PopupPlay::Layout::DailyChallenge);
  EXPECT_TRUE(w.Screen().IsGamePaused());
  for (const PopupDailyChallenge::Layout* l : {&calendar.Potrait(), &calendar.Landscape()}) {
    EXPECT_EQ(l->Months[0].Title->Text(), "FEBRUARY 2024");
    EXPECT_EQ(l->Months[1].Title->Text(), "MARCH 2024");
    EXPECT_EQ(l->Months[0].Count->Text(), "1/20");
    EXPECT_EQ(l->Months[1].Count->Text(), "1/20");
    // 20 days complete a month, so one unlocked day leaves 20 - 1 = 19.
    EXPECT_EQ(l->Months[1].Completed->Text(), "19 TO GO");
    const DailyStatus* today = calendar.CellOf(*l, kToday);
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->IsTodayShown());
    EXPECT_TRUE(today->IsPlayable());
    EXPECT_TRUE(calendar.CellOf(*l, {2024, 3, 2})->IsDoneShown());
    EXPECT_FALSE(calendar.CellOf(*l, {2024, 3, 3})->IsDoneShown());
    EXPECT_FALSE(calendar.CellOf(*l, {2024, 3, 3})->IsPlayable()) << "no deal in the table for it";
    EXPECT_FALSE(calendar.CellOf(*l, {2024, 3, 16})->IsPlayable()) << "tomorrow";
    EXPECT_FALSE(calendar.CellOf(*l, {2024, 3, 16})->GetButton().Interactable());
    // The window holds February and March only. A date outside it has no cell at all, whereas a
    // date inside it without a deal has one that is not playable.
    EXPECT_EQ(calendar.CellOf(*l, {2024, 1, 31}), nullptr) << "outside the window";
  }
  // 1 March 2024 is a Friday: the fifth cell of the first week.
  EXPECT_EQ(calendar.Potrait().Months[1].Cells[4]->Day().CurrentDateTime, (Date{2024, 3, 1}));
  // Weeks start on Monday, so cell 3 is the Thursday before the 1st. It belongs to no day of March
  // and is hidden.
  EXPECT_FALSE(calendar.Potrait().Months[1].Cells[3]->GetNode().ActiveSelf());
  // Calls the popup directly, past the disabled button, to show that the popup itself also refuses
  // a day ahead.
  EXPECT_FALSE(calendar.ClickDay({2024, 3, 16}));
  EXPECT_EQ(w.Top<PopupDailyChallenge>(), &calendar) << "a day ahead starts nothing";
}

TEST_F(DailyScreensTest, TodaysDealStartsFromTheCalendarAndItsWinUnlocksTheDayOnce) {
  PlayToday();
  EXPECT_TRUE(w.model->IsDailyChallenge);
  EXPECT_FALSE(w.Screen().IsGamePaused());
  WinTheDeal();
  EXPECT_EQ(w.model->TotalTrophy(), 1);
  EXPECT_TRUE(w.model->FindChallengeDay(kToday)->IsUnlocked);

  PlayToday();
  EXPECT_TRUE(w.model->IsReplayGame) << "an unlocked day is played again";
  WinTheDeal();
  EXPECT_EQ(w.model->TotalTrophy(), 1) << "a second win grants no second trophy";

  PopupDailyChallenge& calendar = FromMenu<PopupDailyChallenge>(&PopupPlay::Layout::DailyChallenge);
  EXPECT_TRUE(calendar.CellOf(calendar.Potrait(), kToday)->IsDoneShown());
  // Two wins on the same day still count as one day, so the month stays at 1/20.
  EXPECT_EQ(calendar.Potrait().Months[1].Count->Text(), "1/20");

  // And the calendar survives a restart.
  auto again = w.Restarted();
  // The restarted model is refreshed before its days are looked up, as the lookup below needs the
  // calendar's days in place.
  again->RefreshDailyChallenge();
  ASSERT_NE(again->FindChallengeDay(kToday), nullptr);
  EXPECT_TRUE(again->FindChallengeDay(kToday)->IsUnlocked);
}

TEST_F(DailyScreensTest, TheTwentiethDayCompletesTheMonthOnTheCalendar) {
  // Days 16 to 20 lie after today. The request unlocks them all the same; it is the calendar popup
  // that keeps a player from starting them.
  for (int day = 1; day <= 20; ++day) w.progression->RequestUnlockDataDailyChallenge({2024, 3, day});
  PopupDailyChallenge& calendar = FromMenu<PopupDailyChallenge>(&PopupPlay::Layout::DailyChallenge);
  EXPECT_EQ(calendar.Landscape().Months[1].Count->Text(), "20/20");
  EXPECT_EQ(calendar.Landscape().Months[1].Completed->Text(), "COMPLETE");
}

TEST_F(DailyScreensTest, TheStatisticsShowAllGamesAndEachTier) {
  PlayStatistics& stats = w.model->Profile().Statistics;
  // The arguments are tier, seconds, moves and score. Three games with two wins give 2/3, rounded
  // to 67%, and an average time of (125 + 65) / 2 = 95 seconds, shown as 01:35. The best time,
  // moves and score all come from the second win.
  stats.RecordWin(1, 125, 80, 9000);
  stats.RecordLoss(2);
  stats.RecordWin(2, 65, 70, 15000);
  PopupStatistics& popup = FromMenu<PopupStatistics>(&PopupPlay::Layout::Statistics);
  // Finds a value by its caption, so the checks do not depend on the order of the lines. Captions
  // and Values run in parallel, and an unknown caption gives a question mark, which fails the
  // comparison with a readable message.
  const auto value = [&](const PopupStatistics::Layout& l, const std::string& caption) {
    for (std::size_t i = 0; i < l.Captions.size(); ++i) {
      if (l.Captions[i]->Text() == caption) return l.Values[i]->Text();
    }
    return std::string("?");
  };
  for (const PopupStatistics::Layout* l : {&popup.Potrait(), &popup.Landscape()}) {
    EXPECT_EQ(value(*l, "Games played"), "3");
    EXPECT_EQ(value(*l, "Win rate"), "67%");
    EXPECT_EQ(value(*l, "Best time"), "01:05");
    EXPECT_EQ(value(*l, "Average time"), "01:35");
    EXPECT_EQ(value(*l, "Fewest moves"), "70");
    EXPECT_EQ(value(*l, "Best score"), "15000");
  }
  // The tab's index is the tier's number. Tier 2 has the loss and then the win, so it shows two
  // games and a streak of 1.
  w.h.Tap(&popup.Potrait().Tabs->Tab(2).GetNode());
  EXPECT_EQ(popup.SelectedTab(), 2);
  EXPECT_EQ(popup.Landscape().Tabs->Selected(), 2) << "both layouts follow";
  EXPECT_EQ(value(popup.Potrait(), "Games played"), "2");
  EXPECT_EQ(value(popup.Potrait(), "Current win streak"), "1");
  w.h.Tap(&popup.Potrait().Tabs->Tab(3).GetNode());
  EXPECT_EQ(value(popup.Potrait(), "Best time"), "-") << "no win in the tier yet";
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The hour appears only when there is one and
  // is not padded.
  EXPECT_EQ(ClockText(3725), "1:02:05");

  w.h.PressKey(engine::Key::Back);
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
  EXPECT_FALSE(w.Screen().IsGamePaused());
}

TEST_F(DailyScreensTest, EachScreenAnswersTheBackKeyOnceShownAndFollowsTheOrientation) {
  const struct {
    const char* name;
    ui::Button* PopupPlay::Layout::*button;
  } cases[] = {{"daily", &PopupPlay::Layout::DailyChallenge},
               {"statistics", &PopupPlay::Layout::Statistics},
               {"leaderboard", &PopupPlay::Layout::Leaderboard}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.requests->RequestShowPopupPlay();
    w.h.Advance(PopupWorld::kShown);
    w.h.Tap(&(w.Top<PopupPlay>()->Potrait().*c.button)->GetNode());
    // Waits only for the menu to go, not for the next popup's fade-in, so that the first back key
    // below falls into the fade-in.
    w.h.Advance(PopupWorld::kClosed);
    PopupBase* popup = w.manager->GetPopupOnTopStack();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(w.Screen().IsGamePaused()) << "the board stays paused from the menu on";
    w.h.PressKey(engine::Key::Back);
    w.h.Frame();
    EXPECT_EQ(w.manager->GetPopupOnTopStack(), popup) << "the back key waits for the fade-in";
    w.h.Advance(PopupWorld::kShown);
    EXPECT_TRUE(popup->IsShownPortrait());
    // The new orientation is set before the notification goes out, so that whoever reacts to it
    // reads the new value.
    w.game->Orientations().SetCurrentOrientation(board::OrientationDetectManager::kScreenLandscape);
    w.C().NotifyOnOrientationChange(Orientation::LANDSCAPE);
    EXPECT_FALSE(popup->IsShownPortrait());
    // Back to portrait before the next case, since the menu's button is tapped in the portrait
    // layout.
    w.game->Orientations().SetCurrentOrientation(board::OrientationDetectManager::kScreenPortrait);
    w.C().NotifyOnOrientationChange(Orientation::POTRAIT);
    w.h.PressKey(engine::Key::Back);
    w.h.Advance(PopupWorld::kClosed);
    EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
    EXPECT_FALSE(w.Screen().IsGamePaused());
  }
}

TEST_F(DailyScreensTest, OfflineTheLeaderboardSaysSoAndShowsNoRows) {
  // The model still has rows, so an empty list below can only come from the offline state.
  w.model->ListLeaderboardData = {{false, 1, "Old", 900}, {true, 2, "Me", 100}};  // from an earlier load
  PopupLeaderboard& board = FromMenu<PopupLeaderboard>(&PopupPlay::Layout::Leaderboard);
  EXPECT_EQ(board.GetState(), PopupLeaderboard::State::Offline);
  EXPECT_TRUE(board.ShownRows().empty());
  EXPECT_EQ(board.Potrait().Status->Text(), PopupLeaderboard::kOfflineText);
  EXPECT_FALSE(board.Potrait().Rows[0].Root->ActiveSelf());
}

// A list that answers when told to, as the network does.
class HeldLeaderboard final : public LeaderboardPort {
 public:
  // Keeps the callback without running it. Answers are never removed, so an index in pending is
  // the number of the opening, and a test can still answer an opening that is long closed.
  void Refresh(std::function<void(bool)> onDone) override { pending.push_back(std::move(onDone)); }
  void PostName() override { ++names; }
  std::vector<std::function<void(bool)>> pending;
  int names = 0;
};

TEST_F(DailyScreensTest, TheLeaderboardLoadsOnEveryOpeningAndMarksTheOwnRow) {
  HeldLeaderboard port;
  // Set before the popup opens, because the opening itself asks for the first load.
  w.manager->Context().Leaderboard = &port;
  w.model->UserName = "Me";
  PopupLeaderboard& board = FromMenu<PopupLeaderboard>(&PopupPlay::Layout::Leaderboard);
  ASSERT_EQ(port.pending.size(), 1u);
  EXPECT_EQ(board.GetState(), PopupLeaderboard::State::Loading);
  EXPECT_EQ(board.Potrait().Status->Text(), PopupLeaderboard::kLoadingText);
  // The rows go into the model first and the answer comes after, as the popup shows what the model
  // holds when it is told of success. A rank of -1 stands for no rank and is shown as a dash.
  w.model->ListLeaderboardData = {{false, 1, "Ann", 900}, {true, -1, "Me", 100}};
  port.pending[0](true);
  EXPECT_EQ(board.GetState(), PopupLeaderboard::State::Shown);
  ASSERT_EQ(board.ShownRows().size(), 2u);
  EXPECT_TRUE(board.Landscape().Rows[1].Mine->ActiveSelf());
  EXPECT_FALSE(board.Landscape().Rows[0].Mine->ActiveSelf());
  EXPECT_EQ(board.Potrait().Rows[1].Rank->Text(), "-");
  EXPECT_EQ(board.Potrait().Rows[0].Name->Text(), "Ann");

  // A new name from the name popup shows in the own row at once.
  w.h.Tap(&board.Potrait().EditName->GetNode());
  w.h.Advance(PopupWorld::kShown);
  PopupEditName* edit = w.Top<PopupEditName>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Potrait().Input->Text(), "Me");
  w.h.Tap(&edit->Potrait().Input->GetNode());
  // Typing in this field adds to the name, so Me becomes Me Too; the deal-number field, by
  // contrast, has its text replaced.
  w.h.TypeText(" Too");
  w.h.Tap(&edit->Potrait().Save->GetNode());
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(w.Top<PopupLeaderboard>(), &board);
  EXPECT_EQ(w.model->UserName, "Me Too");
  EXPECT_EQ(port.names, 1);
  // The row changes without another load: no second answer has been given, and the count of
  // requests is still checked as two after the next opening.
  EXPECT_EQ(board.Potrait().Rows[1].Name->Text(), "Me Too");

  // Closed, then opened again: loaded again; an answer for the old opening is dropped.
  w.h.PressKey(engine::Key::Back);
  w.h.Advance(PopupWorld::kClosed);
  PopupLeaderboard& again = FromMenu<PopupLeaderboard>(&PopupPlay::Layout::Leaderboard);
  ASSERT_EQ(port.pending.size(), 2u);
  // The success belongs to the first opening, so the popup must go on waiting for its own answer,
  // which is the failure sent next.
  port.pending[0](true);
  EXPECT_EQ(again.GetState(), PopupLeaderboard::State::Loading);
  port.pending[1](false);
  EXPECT_EQ(again.GetState(), PopupLeaderboard::State::Offline);
}

TEST_F(DailyScreensTest, TheNamePopupRefusesAnEmptyNameAndKeepsTheOld) {
  w.model->UserName = "Keep";
  PopupLeaderboard& board = FromMenu<PopupLeaderboard>(&PopupPlay::Layout::Leaderboard);
  w.h.Tap(&board.Potrait().EditName->GetNode());
  w.h.Advance(PopupWorld::kShown);
  PopupEditName& edit = *w.Top<PopupEditName>();
  // A name of nothing but spaces counts as empty. The refusal leaves the popup open with a
  // message, so the player can correct it.
  edit.Potrait().Input->SetText("   ");
  EXPECT_FALSE(edit.ClickSave());
  EXPECT_EQ(w.model->UserName, "Keep");
  EXPECT_FALSE(edit.Potrait().Message->Text().empty());
  EXPECT_EQ(w.Top<PopupEditName>(), &edit);
  // Holds a tab, DEL and the two-byte UTF-8 form of U+0085. The literal is split because C and D
  // are hex digits and would otherwise be read as part of the escape before them.
  edit.Potrait().Input->SetText("A\tB\x7F" "C\xC2\x85" "D");
  EXPECT_EQ(edit.Potrait().Input->Text(), "ABCD") << "control characters never reach the field";
  edit.Potrait().Input->SetText("abcdefghijklmnopqrstuvwxyz");
  // 26 letters are cut to the field's limit of 16, counted in characters.
  EXPECT_EQ(ui::CharacterCount(edit.Potrait().Input->Text()), 16u);
  w.h.PressKey(engine::Key::Back);
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(w.Top<PopupLeaderboard>(), &board) << "cancelling leaves the leaderboard open";
  EXPECT_EQ(w.model->UserName, "Keep");
}

}  // namespace
}  // namespace freecell::popups
