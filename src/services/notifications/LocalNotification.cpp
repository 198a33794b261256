/*
 * Forwards static calls to one installed scheduler and holds the channel state they share.
 * RegisterChannel sets the current channel, and CreateNotification stamps it on each notification
 * it builds, so the channel has to be registered before reminders are created. The two events are
 * only defined here; other code subscribes to them and raises them.
 */
#include "services/notifications/LocalNotification.h"

#include <ctime>

#include "base/Log.h"

namespace freecell::services {

namespace {
// Not owned: it is never deleted here, so the installer must keep the object alive or set null
// before destroying it.
NotificationScheduler* scheduler = nullptr;
}

Event<const Notification&> LocalNotification::OnNotificationOpened;
Event<const Notification&> LocalNotification::OnNotificationRecieved;
std::string LocalNotification::currentChannel;
std::string LocalNotification::cachedChannelId;
std::string LocalNotification::cachedChannelName;
std::string LocalNotification::cachedChannelDescription;
bool LocalNotification::GrantedPermission = false;

void LocalNotification::SetScheduler(NotificationScheduler* next) { scheduler = next; }
NotificationScheduler* LocalNotification::Scheduler() { return scheduler; }

void LocalNotification::RegisterChannel(const std::string& id, const std::string& name, const std::string& description) {
  // The channel is remembered even without a scheduler. SetScheduler does not replay it, so a
  // scheduler installed later learns of it only at the next RegisterChannel call.
  cachedChannelId = id;
  cachedChannelName = name;
  cachedChannelDescription = description;
  currentChannel = id;
  if (scheduler) scheduler->RegisterChannel(id, name, description);
}

std::string LocalNotification::TimeText(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  // A four-digit year gives 19 characters and the terminator, which fits with room to spare.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

void LocalNotification::CreateNotification(int id, const std::string& title, const std::string& content,
                                           std::int64_t pushTime, const std::string& data, bool isLoop) {
  Log::Info("Create notification: " + title + " message: " + content + " pushTime: " + TimeText(pushTime));
  // The check comes after the log line, so the request shows in the log even when there is nobody
  // to schedule it.
  if (!scheduler) return;
  ScheduledNotification notification;
  notification.Id = id;
  notification.Title = title;
  notification.Text = content;
  notification.FireAt = pushTime;
  notification.Data = data;
  // A looping reminder fires first at pushTime and then daily; no other interval can be expressed.
  notification.Daily = isLoop;
  notification.Channel = currentChannel;
  notification.SmallIcon = "icon_small";
  notification.LargeIcon = "icon_big";
  scheduler->Schedule(notification);
}

void LocalNotification::CancelNotification(int id) {
  if (scheduler) scheduler->Cancel(id);
}

void LocalNotification::CancelDisplayedNotification(int id) {
  if (scheduler) scheduler->CancelDisplayed(id);
}

void LocalNotification::CancelAllNotifications() {
  Log::Info("CancelAllNotifications");
  if (scheduler) scheduler->CancelAll();
}

}  // namespace freecell::services
