/*
 * Gathers facts about the device from the private folder, the build, the environment and the
 * system's list of network interfaces. The id is loaded once and then kept, while reachability is
 * probed on each call unless an answer has been pinned. The folder lookups try their sources in
 * order and take the first usable one.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdlib>

#include "base/DeviceId.h"
#include "base/Log.h"
#include "engine/platform/Platform.h"

namespace freecell::engine {

DeviceInfo::DeviceInfo(std::filesystem::path privateFolder, float dpi)
    : privateFolder_(std::move(privateFolder)), dpi_(dpi) {}

const std::string& DeviceInfo::UniqueId() {
  // An empty string means not loaded yet, so the folder is read only on the first call.
  if (uniqueId_.empty()) uniqueId_ = LoadOrCreateDeviceId(privateFolder_);
  return uniqueId_;
}

std::string DeviceInfo::AppVersion() {
#ifdef FREECELL_VERSION
  return FREECELL_VERSION;
#else
  return "0.0.0";
#endif
}

bool DeviceInfo::IsNetworkReachable() const {
  if (reachability_) return *reachability_;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* a = list; a && !reachable; a = a->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested before the family is
    // read below.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) {
      continue;
    }
    const int family = a->ifa_addr->sa_family;
    reachable = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return reachable;
}

std::filesystem::path DeviceInfo::DocumentsFolder() {
  // A variable that is set but empty is treated as if it were not set.
  if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / "Documents";
  return DefaultPrivateFolder();
}

std::filesystem::path DeviceInfo::DefaultPrivateFolder() {
  const std::string folder = PrivateDataFolder("freecell", "FreeCell");
  if (!folder.empty()) return folder;
  return std::filesystem::temp_directory_path() / "freecell-data";
}

}  // namespace freecell::engine
