#pragma once
// The desktop's notification scheduler: the schedule is kept in a file of
// the private folder (replaced atomically on each change) and, while the
// game runs in the background, each notification that falls due is shown
// as a desktop notification; a daily one then moves to the next day. A
// game that is not running shows nothing: the desktop has no system
// scheduler that would wake it (a phone build hands the schedule to one).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "services/notifications/DesktopNotifier.h"
#include "services/notifications/NotificationScheduler.h"

namespace freecell::services {

class DesktopNotificationScheduler final : public NotificationScheduler {
 public:
  static constexpr const char* kFileName = "reminders.json";
  static constexpr std::size_t kMaxScheduled = 64;

  DesktopNotificationScheduler(std::filesystem::path folder, DesktopNotifier& notifier);

  void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) override;
  void Schedule(const ScheduledNotification& notification) override;
  void Cancel(int id) override;
  void CancelDisplayed(int id) override;
  void CancelAll() override;
  std::optional<Notification> TakeLaunchingNotification() override { return std::nullopt; }

  // Shows what is due by `now` (each at most once per call).
  void Update(std::int64_t now);

  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }

 private:
  void Save();
  void Load();

  std::filesystem::path path_;
  DesktopNotifier& notifier_;
  std::vector<ScheduledNotification> scheduled_;  // soonest first
  std::map<int, std::uint32_t> shown_;            // our id -> the desktop's
};

}  // namespace freecell::services
