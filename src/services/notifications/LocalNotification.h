#pragma once
// The reminders' hand to the platform scheduler, as one set of statics:
// the events of notifications opened and received, the channel, and the
// create and cancel calls. The app installs its scheduler once; without
// one every call only logs.

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "services/notifications/NotificationScheduler.h"

namespace freecell::services {

class LocalNotification {
 public:
  static Event<const Notification&> OnNotificationOpened;
  static Event<const Notification&> OnNotificationRecieved;
  static std::string currentChannel;
  static std::string cachedChannelId;
  static std::string cachedChannelName;
  static std::string cachedChannelDescription;
  static bool GrantedPermission;

  static void SetScheduler(NotificationScheduler* scheduler);
  static NotificationScheduler* Scheduler();

  static void RegisterChannel(const std::string& id, const std::string& name, const std::string& description);
  // Logs "Create notification: {title} message: {content} pushTime: {time}".
  static void CreateNotification(int id, const std::string& title, const std::string& content, std::int64_t pushTime,
                                 const std::string& data, bool isLoop);
  static void CancelNotification(int id);
  static void CancelDisplayedNotification(int id);
  static void CancelAllNotifications();
  // "YYYY-MM-DD HH:MM:SS" in local time.
  static std::string TimeText(std::int64_t seconds);
};

}  // namespace freecell::services
