#pragma once
// What the game needs to know about the device: a unique id made once and
// kept in the private folder, the app version, the screen density, whether
// a network is reachable, and where the private and documents folders are.

#include <filesystem>
#include <optional>
#include <string>

namespace freecell::engine {

class DeviceInfo {
 public:
  // `dpi` of the screen, 0 when unknown.
  DeviceInfo(std::filesystem::path privateFolder, float dpi);

  // 32 hex digits, generated on first use and read back on later runs.
  const std::string& UniqueId();
  static std::string AppVersion();
  // Screen density as phones report it: dots per inch / 160; 1 when unknown.
  float Density() const { return dpi_ > 0 ? dpi_ / 160.0f : 1.0f; }
  float Dpi() const { return dpi_; }

  // Some interface other than the loopback one is up with an address.
  bool IsNetworkReachable() const;
  // Tests pin the answer; nothing restores the real probe.
  void OverrideReachability(std::optional<bool> reachable) { reachability_ = reachable; }

  const std::filesystem::path& PrivateFolder() const { return privateFolder_; }
  // The user's documents folder (XDG_DOCUMENTS_DIR, else ~/Documents), for
  // developer tool output; the private folder when there is no home.
  static std::filesystem::path DocumentsFolder();
  // SDL's per-user folder for this game, or a "freecell-data" folder in the
  // temporary directory when the platform has none.
  static std::filesystem::path DefaultPrivateFolder();

 private:
  std::filesystem::path privateFolder_;
  float dpi_;
  std::string uniqueId_;
  std::optional<bool> reachability_;
};

}  // namespace freecell::engine
