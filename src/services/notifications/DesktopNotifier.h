#pragma once
// Desktop notifications over the session bus: the freedesktop
// Notifications service's Notify and CloseNotification calls (sd-bus). The
// bus is the one DBUS_SESSION_BUS_ADDRESS names, opened at the first call.
// Every call has a short time-out, so a stuck notification service never
// holds the game up for long; failures are logged once and reported false.

#include <cstdint>
#include <optional>
#include <string>

struct sd_bus;

namespace freecell::services {

class DesktopNotifier {
 public:
  static constexpr std::uint64_t kCallTimeoutMicroseconds = 500000;

  explicit DesktopNotifier(std::string appName);
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // The service's id of the notification shown, or nothing.
  std::optional<std::uint32_t> Show(const std::string& summary, const std::string& body, const std::string& icon);
  bool Close(std::uint32_t id);

 private:
  bool Connect();
  void Failed(const std::string& what, int error);

  std::string appName_;
  sd_bus* bus_ = nullptr;
  bool warned_ = false;
};

}  // namespace freecell::services
