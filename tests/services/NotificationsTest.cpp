// The reminders on the manual clock (in UTC): the list entries still ahead
// scheduled once per background stay, a past one skipped, the monthly and
// daily reminders, all cancelled on return; the schedule kept on disk; and
// the desktop notifier on a private session bus with a notification
// service of the test's own (run under dbus-run-session).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "NotificationServer.h"
#include "services/notifications/DesktopNotificationScheduler.h"
#include "services/notifications/LocalPushManager.h"
#include "support/TempFolder.h"
#include "testing/HeadlessServices.h"
#include "testing/LogCapture.h"
#include "testing/ManualScheduler.h"

namespace freecell::services {
namespace {

constexpr std::int64_t kStart = 1801389600;         // 2027-01-31 10:00 UTC
constexpr std::int64_t kFirstOfFebruary = 1801440000;  // 2027-02-01 00:00
// Nineteen hours, or 68400 s, after the midnight above, so 33 hours after kStart.
constexpr std::int64_t kFebruaryFirstAt19 = 1801508400;

// Counts captured lines rather than matches: a line that holds the fragment twice still counts
// once. The tests use it where Contains would not notice a message logged again.
int CountLines(const LogCapture& log, std::string_view fragment) {
  return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                        [&](const auto& line) { return line.text.find(fragment) != std::string::npos; }));
}

// Members are destroyed in reverse order of declaration, so push_ goes before the scheduler and
// preferences it points to, and desktop_ before the notifier it was given. Keep that order when
// adding a field.
class RemindersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected calendar times and the printed pushTime hold for UTC only, so the zone is fixed
    // whatever the machine uses. tzset makes the C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    notifier_ = std::make_unique<DesktopNotifier>("freecell");
    desktop_ = std::make_unique<DesktopNotificationScheduler>(folder_.Path(), *notifier_);
    // This hands over a raw pointer while desktop_ keeps ownership. TearDown clears it before the
    // fixture's members are destroyed, so the static LocalNotification is not left with a dangling
    // scheduler.
    LocalNotification::SetScheduler(desktop_.get());
  }
  void TearDown() override { LocalNotification::SetScheduler(nullptr); }

  // Builds and starts a manager, then lets its start-up wait run out, so a test gets it
  // initialised. A second call replaces the first manager, and the returned reference is good only
  // until then.
  LocalPushManager& Make(ReminderSettings settings) {
    LocalPushManager::Setup setup;
    setup.Settings = std::move(settings);
    setup.Scheduler = &scheduler_;
    setup.Preferences = &preferences_;
    setup.Now = [this] { return now_; };
    push_ = std::make_unique<LocalPushManager>(setup);
    push_->Start();
    Advance(LocalPushManager::kInitialiseAfterSeconds + 0.1);
    return *push_;
  }
  // Moves both clocks, which differ in precision: the scheduler gets the fraction, now_ only whole
  // seconds, so 88.9 adds 88 and the dropped fractions never add up. now_ moves last, so a
  // callback run by the scheduler in here still reads the old time.
  void Advance(double seconds) {
    scheduler_.Advance(seconds);
    now_ += static_cast<std::int64_t>(seconds);
  }
  static ReminderSettings Settings(int dailyHour) {
    ReminderSettings s;
    s.notificationTitle = "FreeCell";
    // An entry's position becomes its notification id, 0 to 4, and the monthly and daily reminders
    // follow as 5 and 6. The last entry has a unit outside the known ones: it is never scheduled,
    // yet it keeps id 4, which is why the expected ids jump from 3 to 5.
    s.listData = {{30, TimeType::Second, "half a minute"},
                  {2, TimeType::Min, "two minutes"},
                  {1, TimeType::Hour, "an hour"},
                  {1, TimeType::Day, "a day"},
                  {1, static_cast<TimeType>(7), "of no known unit"}};
    s.MonthlyRecallMessage = "monthly";
    s.DailyRecallMessage = "daily";
    s.hourDailyRecall = dailyHour;
    return s;
  }
  struct Expected {
    int id;
    const char* text;
    std::int64_t at;
    bool daily;
  };
  // Matches by id, so the order of the expected list does not matter. As the size is compared
  // first and the ids listed are distinct, a reminder too many fails as well as a missing one.
  void ExpectScheduled(const std::vector<Expected>& expected) {
    const auto& scheduled = desktop_->Scheduled();
    ASSERT_EQ(scheduled.size(), expected.size());
    for (const Expected& e : expected) {
      const auto it = std::find_if(scheduled.begin(), scheduled.end(), [&](const auto& n) { return n.Id == e.id; });
      // Has to be an ASSERT, since the lines below dereference the iterator. It leaves only this
      // helper, and the calling test carries on.
      ASSERT_NE(it, scheduled.end()) << "id " << e.id;
      EXPECT_EQ(it->Text, e.text) << e.id;
      EXPECT_EQ(it->Title, "FreeCell") << e.id;
      EXPECT_EQ(it->FireAt, e.at) << e.id;
      EXPECT_EQ(it->Daily, e.daily) << e.id;
      EXPECT_EQ(it->Channel, "freecell_reminders");
    }
  }

  freecell::testing::TempFolder folder_;
  ManualScheduler scheduler_;
  RequestLog requests_;
  HeadlessServices preferences_{requests_};
  std::int64_t now_ = kStart;
  std::unique_ptr<DesktopNotifier> notifier_;
  std::unique_ptr<DesktopNotificationScheduler> desktop_;
  std::unique_ptr<LocalPushManager> push_;
};

TEST_F(RemindersTest, TheEntriesAheadAreScheduledOncePerBackgroundStayAndCancelledOnReturn) {
  LogCapture log;
  LocalPushManager& push = Make(Settings(19));
  EXPECT_TRUE(push.Inited);
  // The start of the run is kept, not the moment initialisation ended. List entries count from it,
  // so "two minutes" means kStart + 120 however late the game is paused.
  EXPECT_EQ(push.dateTime, kStart);
  Advance(88.9);  // the half-minute entry is behind us now
  push.OnApplicationPause(true);
  // The daily reminder is expected on 1 February although 19:00 on 31 January is still ahead: the
  // first one is always tomorrow's.
  ExpectScheduled({{1, "two minutes", kStart + 120, false},
                   {2, "an hour", kStart + 3600, false},
                   {3, "a day", kStart + 86400, false},
                   {5, "monthly", kFirstOfFebruary, false},
                   {6, "daily", kFebruaryFirstAt19, true}});
  EXPECT_TRUE(log.Contains("Create notification: FreeCell message: two minutes pushTime: 2027-01-31 10:02:00"));
  const int created = CountLines(log, "Create notification");
  // Three list entries plus the monthly and the daily one; the past entry and the one of unknown
  // unit log no creation.
  EXPECT_EQ(created, 5);

  push.OnApplicationPause(true);  // a second background event in the same stay
  EXPECT_EQ(CountLines(log, "Create notification"), created);

  push.OnApplicationPause(false);
  EXPECT_TRUE(desktop_->Scheduled().empty());
  EXPECT_TRUE(log.Contains("CancelAllNotifications"));
  // The file says so too: a restart finds nothing scheduled.
  EXPECT_TRUE(DesktopNotificationScheduler(folder_.Path(), *notifier_).Scheduled().empty());

  // The next stay schedules again, counted from the same start of the run.
  Advance(3600);
  push.OnApplicationPause(true);
  // The clock now stands a little after 11:00, so the two-minute and one-hour entries are past and
  // are not moved to a later time. Midnight is still ahead, so the conditional adds 0 here.
  ExpectScheduled({{3, "a day", kStart + 86400, false},
                   {5, "monthly", kFirstOfFebruary, false},
                   {6, "daily", kFebruaryFirstAt19 + (now_ >= kFirstOfFebruary ? 86400 : 0), true}});
}

TEST_F(RemindersTest, NoDailyReminderAtHourZeroAndTheScheduleSurvivesARestart) {
  // Hour 0 switches the daily reminder off rather than meaning midnight, so id 6 is absent below.
  LocalPushManager& push = Make(Settings(0));
  push.OnApplicationPause(true);
  ExpectScheduled({{0, "half a minute", kStart + 30, false},
                   {1, "two minutes", kStart + 120, false},
                   {2, "an hour", kStart + 3600, false},
                   {3, "a day", kStart + 86400, false},
                   {5, "monthly", kFirstOfFebruary, false}});
  DesktopNotificationScheduler again(folder_.Path(), *notifier_);
  EXPECT_EQ(again.Scheduled().size(), 5u);
  EXPECT_EQ(again.Scheduled().front().Text, "half a minute") << "soonest first";
}

TEST_F(RemindersTest, TheMonthlyReminderAfterDecemberIsInJanuary) {
  // The input is 08:00 on 15 December and the result is midnight, so the time of day is dropped as
  // the year rolls over.
  EXPECT_EQ(LocalPushManager::FirstOfNextMonth(1828857600), 1830297600);  // 2027-12-15 -> 2028-01-01
  EXPECT_EQ(LocalPushManager::FirstOfNextMonth(kStart), kFirstOfFebruary);
  EXPECT_EQ(LocalPushManager::TomorrowAt(kStart, 19), kFebruaryFirstAt19) << "across the end of the month";
}

TEST_F(RemindersTest, AskingForPermissionMarksThePreferences) {
  LogCapture log;
  LocalPushManager& push = Make(Settings(19));
  push.TurnOnNotiForIOS();
  EXPECT_TRUE(log.Contains("TurnOnNoti"));
  // The fallback is 0, so reading 1 proves that the key was written.
  EXPECT_EQ(preferences_.GetInt("IOS_RequestAuthorization", 0), 1);
  EXPECT_EQ(preferences_.GetInt("LocalPushPermissionRequested", 0), 1);
  EXPECT_FALSE(LocalNotification::GrantedPermission);
}

// ---- On the session bus ------------------------------------------------------------------

class DesktopBusTest : public RemindersTest {
 protected:
  void SetUp() override {
    // The skip returns before the base SetUp, so desktop_ stays null and the test body does not
    // run. GoogleTest still calls TearDown, which only clears the static pointer and so needs
    // nothing from SetUp.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) GTEST_SKIP() << "needs dbus-run-session";
    RemindersTest::SetUp();
  }
};

TEST_F(DesktopBusTest, DueRemindersShowAsDesktopNotificationsWhileInTheBackground) {
  testing::NotificationServer server;
  ASSERT_TRUE(server.Ready());
  LocalPushManager& push = Make(Settings(19));
  Advance(60);
  push.OnApplicationPause(true);

  desktop_->Update(now_);
  EXPECT_TRUE(server.Notified().empty()) << "nothing is due yet";
  // Update goes by the time it is passed, not by now_, so the test can jump ahead without moving
  // the game clock. A reminder is due at its exact second.
  desktop_->Update(kStart + 120);
  ASSERT_EQ(server.Notified().size(), 1u);
  EXPECT_EQ(server.Notified()[0].Summary, "FreeCell");
  EXPECT_EQ(server.Notified()[0].Body, "two minutes");
  EXPECT_EQ(server.Notified()[0].App, "freecell");
  desktop_->Update(kStart + 121);
  EXPECT_EQ(server.Notified().size(), 1u) << "shown once";

  // Two days later: what fell due shows once each; the daily one moves on.
  desktop_->Update(kStart + 2 * 86400);
  // The order is that of the due times, counted from kStart: 3600 s, 50400 s for the first of
  // February, 86400 s, then 118800 s for the daily one. Entry 0 is still the "two minutes" shown
  // earlier.
  const auto notified = server.Notified();
  ASSERT_EQ(notified.size(), 5u);
  EXPECT_EQ(notified[1].Body, "an hour");
  EXPECT_EQ(notified[2].Body, "monthly");
  EXPECT_EQ(notified[3].Body, "a day");
  EXPECT_EQ(notified[4].Body, "daily");
  ASSERT_EQ(desktop_->Scheduled().size(), 1u);
  // The update ran at 10:00 on 2 February, so the next 19:00 is that same day, one day after the
  // first. The one-time reminders have left the schedule.
  EXPECT_EQ(desktop_->Scheduled()[0].FireAt, kFebruaryFirstAt19 + 86400) << "the next 19:00 after now";

  // Opening one takes it off the screen.
  LocalNotification::OnNotificationOpened.Raise(Notification{1, "freecell_reminders", ""});
  // Only one close request arrives; the other four notifications stay up.
  EXPECT_EQ(server.Closed(), std::vector<std::uint32_t>{1});
  push.OnApplicationPause(false);
  EXPECT_TRUE(desktop_->Scheduled().empty());
}

TEST_F(DesktopBusTest, WithoutANotificationServiceNothingIsShownAndItIsSaidOnce) {
  // The capture starts before the notifier is made, so a complaint from its constructor would be
  // counted too.
  LogCapture log;
  DesktopNotifier notifier("freecell");
  EXPECT_FALSE(notifier.Show("a", "b", "").has_value());
  EXPECT_FALSE(notifier.Show("a", "b", "").has_value());
  EXPECT_EQ(CountLines(log, "Desktop notifications:"), 1);
}

}  // namespace
}  // namespace freecell::services
