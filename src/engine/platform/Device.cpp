#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "base/Log.h"
#include "engine/platform/Platform.h"

namespace freecell::engine {
namespace {

constexpr const char* kIdFile = "device_id";

bool LooksLikeId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string NewId() {
  std::random_device random;
  static const char* kHex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += kHex[random() & 15];
  return id;
}

}  // namespace

DeviceInfo::DeviceInfo(std::filesystem::path privateFolder, float dpi)
    : privateFolder_(std::move(privateFolder)), dpi_(dpi) {}

const std::string& DeviceInfo::UniqueId() {
  if (!uniqueId_.empty()) return uniqueId_;
  const auto file = privateFolder_ / kIdFile;
  std::string stored;
  if (std::ifstream in(file); in >> stored && LooksLikeId(stored)) {
    uniqueId_ = stored;
    return uniqueId_;
  }
  uniqueId_ = NewId();
  std::error_code ec;
  std::filesystem::create_directories(privateFolder_, ec);
  std::ofstream out(file, std::ios::trunc);
  out << uniqueId_ << '\n';
  if (!out) Log::Warning("The device id cannot be stored in " + file.string() + "; a new one will be made next run.");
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
