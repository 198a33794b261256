#pragma once
// The reminders. When the game goes to the background (once per stay) it
// schedules: each list entry still in the future, counted from when this
// run began; a monthly reminder at 00:00 on the first of next month; and,
// when an hour is set, a daily one at that hour from tomorrow on. Coming
// back cancels them all. Times are the player's local time.
//
// Settings (none of them player data): the channel, the title, the list,
// the monthly and daily texts and the daily hour (0: no daily reminder).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ports/ServicePorts.h"
#include "services/notifications/LocalNotification.h"
#include "services/notifications/LocalPushData.h"

namespace freecell::services {

struct ReminderSettings {
  std::string notificationChannel = "freecell_reminders";
  std::string notificationTitle = "FreeCell";
  std::vector<LocalPushData> listData = {
      {1, TimeType::Day, "Your cards are waiting. One more deal?"},
      {3, TimeType::Day, "A fresh deal is ready for you."},
      {7, TimeType::Day, "It has been a week. Shuffle up and play!"},
  };
  std::string MonthlyRecallMessage = "A new month of deals has begun.";
  std::string DailyRecallMessage = "Time for a quick game of FreeCell?";
  int hourDailyRecall = 19;
};

class LocalPushManager {
 public:
  static constexpr float kInitialiseAfterSeconds = 1.0f;

  struct Setup {
    ReminderSettings Settings;
    SchedulerPort* Scheduler = nullptr;
    PreferencesPort* Preferences = nullptr;  // the permission marks; may be null
    std::function<std::int64_t()> Now;       // wall-clock seconds; empty: the system clock
  };

  explicit LocalPushManager(Setup setup);
  ~LocalPushManager();

  // The run begins: remember when, and initialise a second later.
  void Start();
  // The app goes to (true) or comes back from (false) the background.
  void OnApplicationPause(bool paused);
  // Asks for permission to notify (a control may call it; the game does not).
  void TurnOnNotiForIOS();

  bool Inited = false;
  std::int64_t dateTime = 0;
  static bool NotifiInThisSession;
  bool IOS_RequestAuthorization = false;
  std::int64_t IOS_RequestAuthorizationTime = 0;

  // The fire times the rules give (tests check them on their own).
  static std::int64_t FirstOfNextMonth(std::int64_t now);
  static std::int64_t TomorrowAt(std::int64_t now, int hour);
  static std::int64_t EntryTime(std::int64_t start, const LocalPushData& entry, bool& known);

 private:
  void Initialise();
  void CheckLaunchingNotification();
  void ScheduleReminders();
  std::int64_t Now() const;

  Setup setup_;
  ScopedSubscription removeOpened_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace freecell::services
