/*
 * Turns pauses and resumes of the app into a set of reminders. Start records the run's beginning
 * and books Initialise, which subscribes, registers the channel and clears old reminders. A pause
 * computes the fire times and creates the notifications through LocalNotification; a resume
 * cancels them, so the next pause builds the set afresh. The fire-time helpers are pure
 * calculations on the time passed in and the local time zone.
 */
#include "services/notifications/LocalPushManager.h"

#include <chrono>
#include <ctime>

#include "base/Log.h"

namespace freecell::services {

bool LocalPushManager::NotifiInThisSession = false;

LocalPushManager::LocalPushManager(Setup setup) : setup_(std::move(setup)) {}

LocalPushManager::~LocalPushManager() = default;

std::int64_t LocalPushManager::Now() const {
  if (setup_.Now) return setup_.Now();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void LocalPushManager::Start() {
  dateTime = Now();
  NotifiInThisSession = false;
  // The callback may run after the manager is gone. It holds only a weak reference to alive_,
  // which expires with the object, and so never touches a dead this.
  setup_.Scheduler->After(kInitialiseAfterSeconds, [this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) Initialise();
  });
}

void LocalPushManager::Initialise() {
  if (Inited) return;
  Inited = true;
  // Opening a reminder takes it off the screen.
  removeOpened_ = ScopedSubscription(LocalNotification::OnNotificationOpened, [](const Notification& notification) {
    LocalNotification::CancelDisplayedNotification(notification.id);
  });
  LocalNotification::RegisterChannel(setup_.Settings.notificationChannel, "Default Channel", "Generic notifications");
  CheckLaunchingNotification();
  // Clears what an earlier run left scheduled, since the player is in the game now.
  LocalNotification::CancelAllNotifications();
}

void LocalPushManager::CheckLaunchingNotification() {
  NotificationScheduler* scheduler = LocalNotification::Scheduler();
  if (scheduler == nullptr) return;
  const std::optional<Notification> launching = scheduler->TakeLaunchingNotification();
  if (launching && LocalNotification::OnNotificationOpened.Count() > 0) {
    LocalNotification::OnNotificationOpened.Raise(*launching);
  }
}

void LocalPushManager::OnApplicationPause(bool paused) {
  if (paused) {
    // A second pause without a resume between them is ignored. The flag is static, so it is shared
    // by all managers, and both Start and a resume reset it.
    if (NotifiInThisSession) return;
    NotifiInThisSession = true;
    ScheduleReminders();
    return;
  }
  // A resume before the delayed Initialise skips the channel and the launch check, which
  // Initialise will do itself; the cancelling below happens either way.
  if (Inited) {
    LocalNotification::RegisterChannel(setup_.Settings.notificationChannel, "Default Channel", "Generic notifications");
    CheckLaunchingNotification();
  }
  NotifiInThisSession = false;
  LocalNotification::CancelAllNotifications();
}

std::int64_t LocalPushManager::EntryTime(std::int64_t start, const LocalPushData& entry, bool& known) {
  known = true;
  double unit = 0;
  switch (entry.type) {
    case TimeType::Second: unit = 1; break;
    case TimeType::Min: unit = 60; break;
    case TimeType::Hour: unit = 3600; break;
    case TimeType::Day: unit = 86400; break;
    // A type outside the enum, such as one cast from a number, is reported through known, and the
    // caller must then ignore the returned 0.
    default: known = false; return 0;
  }
  // The product is taken in double and cut to whole seconds: 1.5 hours gives 5400 seconds after
  // start.
  return start + static_cast<std::int64_t>(static_cast<double>(entry.time) * unit);
}

std::int64_t LocalPushManager::FirstOfNextMonth(std::int64_t now) {
  const std::time_t time = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&time, &local);
  std::tm next{};
  // tm_mon counts from 0, so December is 11: the year goes up by one and the month wraps to 0,
  // January. The zeroed hour, minute and second fields give midnight.
  next.tm_year = local.tm_mon == 11 ? local.tm_year + 1 : local.tm_year;
  next.tm_mon = (local.tm_mon + 1) % 12;
  next.tm_mday = 1;
  // A negative value lets mktime work out whether daylight saving applies on the target date,
  // which may differ from today.
  next.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&next));
}

std::int64_t LocalPushManager::TomorrowAt(std::int64_t now, int hour) {
  const std::time_t time = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&time, &local);
  std::tm next{};
  next.tm_year = local.tm_year;
  next.tm_mon = local.tm_mon;
  // On 31 January this is day 32, which becomes 1 February. Counting calendar days rather than
  // adding 86400 seconds keeps the chosen hour when the clocks change overnight.
  next.tm_mday = local.tm_mday + 1;  // mktime carries it into the next month
  next.tm_hour = hour;
  next.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&next));
}

void LocalPushManager::ScheduleReminders() {
  const ReminderSettings& s = setup_.Settings;
  const std::int64_t now = Now();
  const int count = static_cast<int>(s.listData.size());
  for (int i = 0; i < count; ++i) {
    bool known = false;
    // Counted from dateTime, not from now, so Start must have run; a run lasting longer than an
    // entry's delay leaves that entry out.
    const std::int64_t fire = EntryTime(dateTime, s.listData[i], known);
    if (!known || fire <= now) continue;
    // The list index is the id, even when earlier entries were skipped. The monthly reminder takes
    // the next id and the daily one the id after that: with three entries, 0 to 2, then 3 and 4.
    LocalNotification::CreateNotification(i, s.notificationTitle, s.listData[i].text, fire, "", false);
  }
  LocalNotification::CreateNotification(count, s.notificationTitle, s.MonthlyRecallMessage, FirstOfNextMonth(now), "",
                                        false);
  // Zero turns the daily reminder off, so midnight cannot be chosen. The range check comes last,
  // so a bad hour costs only the daily reminder.
  if (s.hourDailyRecall != 0) {
    if (s.hourDailyRecall < 0 || s.hourDailyRecall > 23) {
      Log::Warning("The daily reminder hour " + std::to_string(s.hourDailyRecall) + " is not 1 to 23; no daily reminder");
      return;
    }
    LocalNotification::CreateNotification(count + 1, s.notificationTitle, s.DailyRecallMessage,
                                          TomorrowAt(now, s.hourDailyRecall), "", true);
  }
}

void LocalPushManager::TurnOnNotiForIOS() {
  Log::Info("TurnOnNoti");
  IOS_RequestAuthorization = true;
  IOS_RequestAuthorizationTime = Now();
  if (setup_.Preferences) {
    setup_.Preferences->SetInt("IOS_RequestAuthorization", 1);
    setup_.Preferences->SetInt("LocalPushPermissionRequested", 1);
  }
  // The desktop grants nothing to ask for: notifications need no permission here.
  LocalNotification::GrantedPermission = false;
  if (LocalNotification::GrantedPermission) Initialise();
}

}  // namespace freecell::services
