#pragma once
// What the reminders need of the platform: a channel, notifications at a
// wall-clock time (optionally repeated daily), cancelling them, and the
// notification the app was launched from. A phone build's adapter hands
// these to the system scheduler; the desktop has DesktopNotificationScheduler.

#include <cstdint>
#include <optional>
#include <string>

namespace freecell::services {

struct Notification {
  int id = 0;
  std::string channel;
  std::string data;
};

struct ScheduledNotification {
  int Id = 0;
  std::string Title;
  std::string Text;
  std::int64_t FireAt = 0;  // wall-clock seconds
  std::string Data;
  bool Daily = false;       // repeats every day after the first
  std::string Channel;
  std::string SmallIcon;
  std::string LargeIcon;
};

class NotificationScheduler {
 public:
  virtual ~NotificationScheduler() = default;
  virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) = 0;
  // Replaces a notification of the same id.
  virtual void Schedule(const ScheduledNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
  // Takes a shown notification off the screen.
  virtual void CancelDisplayed(int id) = 0;
  virtual void CancelAll() = 0;
  // The notification the app was started from, if any (once).
  virtual std::optional<Notification> TakeLaunchingNotification() = 0;
};

}  // namespace freecell::services
