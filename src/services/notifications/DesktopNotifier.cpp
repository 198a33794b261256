/*
 * Opens the user's session bus on demand and keeps that one connection for all later calls. Show
 * and Close both go through Connect first, so while no bus is open each call tries again. Show
 * reports its trouble through Failed, which warns the first time only; Close just returns false.
 */
#include "services/notifications/DesktopNotifier.h"

#include <systemd/sd-bus.h>

#include <cstring>

#include "base/Log.h"

namespace freecell::services {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr std::int32_t kExpireDefault = -1;  // the service decides how long it shows

}  // namespace

DesktopNotifier::DesktopNotifier(std::string appName) : appName_(std::move(appName)) {}

DesktopNotifier::~DesktopNotifier() {
  // Messages still queued are written out before the connection is closed and released.
  if (bus_ != nullptr) sd_bus_flush_close_unref(bus_);
}

void DesktopNotifier::Failed(const std::string& what, int error) {
  if (warned_) return;
  warned_ = true;
  // sd-bus returns errors as negative errno values, while strerror wants the positive number.
  Log::Warning("Desktop notifications: " + what + " (" + std::strerror(-error) +
               "); reminders are not shown (this is said once)");
}

bool DesktopNotifier::Connect() {
  if (bus_ != nullptr) return true;
  const int r = sd_bus_open_user(&bus_);
  if (r < 0) {
    bus_ = nullptr;
    Failed("no session bus", r);
    return false;
  }
  // Set once on the connection, so it covers both Notify and CloseNotification.
  sd_bus_set_method_call_timeout(bus_, kCallTimeoutMicroseconds);
  return true;
}

std::optional<std::uint32_t> DesktopNotifier::Show(const std::string& summary, const std::string& body,
                                                   const std::string& icon) {
  if (!Connect()) return std::nullopt;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout)
  int r = sd_bus_call_method(bus_, kService, kPath, kInterface, "Notify", &error, &reply, "susssasa{sv}i",
                             appName_.c_str(), std::uint32_t{0}, icon.c_str(), summary.c_str(), body.c_str(), 0, 1,
                             "desktop-entry", "s", appName_.c_str(), kExpireDefault);
  std::optional<std::uint32_t> id;
  if (r >= 0) {
    std::uint32_t shown = 0;
    r = sd_bus_message_read(reply, "u", &shown);
    if (r >= 0) id = shown;
  }
  if (r < 0) Failed(error.message != nullptr ? error.message : "Notify failed", r);
  sd_bus_error_free(&error);
  // The reply is still null when the call failed; unref accepts that.
  sd_bus_message_unref(reply);
  return id;
}

bool DesktopNotifier::Close(std::uint32_t id) {
  if (!Connect()) return false;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  const int r = sd_bus_call_method(bus_, kService, kPath, kInterface, "CloseNotification", &error, nullptr, "u", id);
  sd_bus_error_free(&error);
  return r >= 0;
}

}  // namespace freecell::services
