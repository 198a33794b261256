// The browser build's notifier: a page has no session bus, and a reminder
// from a closed page would need a push service of its own; reminders are
// not shown there (said once in the log), and the schedule is still kept.
#include <cerrno>
#include <cstring>

#include "base/Log.h"
#include "services/notifications/DesktopNotifier.h"

namespace freecell::services {

DesktopNotifier::DesktopNotifier(std::string appName) : appName_(std::move(appName)) {}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::Failed(const std::string& what, int error) {
  if (warned_) return;
  warned_ = true;
  Log::Warning("Desktop notifications: " + what + " (" + std::strerror(error) +
               "); reminders are not shown (this is said once)");
}

bool DesktopNotifier::Connect() {
  if (bus_ != nullptr) return true;  // never here: nothing opens one
  Failed("the browser has no session bus", ENOSYS);
  return false;
}

std::optional<std::uint32_t> DesktopNotifier::Show(const std::string&, const std::string&, const std::string&) {
  Connect();
  return std::nullopt;
}

bool DesktopNotifier::Close(std::uint32_t) { return Connect(); }

}  // namespace freecell::services
