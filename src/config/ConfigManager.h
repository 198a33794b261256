#pragma once
// The configuration tables, held for the life of the process.
//
// At start-up the app calls LoadTables with the tables delivered with the game
// (data/) and the private data folder; a table file in the private folder (where
// the tables tool downloads to) wins over the delivered one of the same name.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "config/DailyChallengeConfigManager.h"
#include "config/GoalConfigManager.h"
#include "config/LevelUserConfigManager.h"
#include "config/MapConfigManager.h"
#include "config/NewDealConfigManager.h"
#include "config/RandomSource.h"
#include "config/RankConfigManager.h"
#include "config/SettingConfigManager.h"
#include "config/TableCatalog.h"
#include "config/TableReader.h"
#include "config/TextSource.h"
#include "config/ThemeConfigManager.h"

namespace freecell {

class DownloadSettings;

class ConfigManager {
 public:
  SettingConfigManager SettingConfig;
  LevelUserConfigManager LevelUserConfig;
  MapConfigManager MapConfig;
  GoalConfigManager GoalConfig;
  RankConfigManager RankConfig;
  ThemeConfigManager ThemeConfig;
  DailyChallengeConfigManager DailyChallengeConfig;
  NewDealConfigManager NewDealConfig;

  // Reads every table `choice` names, then logs an error for each of them a
  // rule needs rows from but that has none. A missing file keeps that table's
  // previous content.
  void LoadTables(const TextSource& delivered, const TextSource* privateFolder = nullptr, TableChoice choice = {});

  // When `source` has no file `path`: logs the error and leaves `list` as it
  // was. Otherwise `list` becomes the table's records (rows with faults are
  // logged and skipped). Returns whether the file was read.
  template <typename T, typename Convert>
  static bool InitData(std::vector<T>& list, const TextSource& source, std::string_view path,
                       Convert&& convert);

  // The random source of every lookup that draws (goals, new deals, sample rows).
  void SetRandomSource(RandomSource& random);

  // Maintenance, for the tables tool; the game never downloads.
  // GET `address` and store the body at `path`, replacing it atomically. A
  // network or HTTP failure writes nothing. Returns success.
  static bool Download(const std::string& address, const std::filesystem::path& path);
  // Downloads the deal, goal and rank tables into `folder` from the addresses
  // in `settings`. Returns whether all three arrived.
  static bool DownloadConfig(const DownloadSettings& settings, const std::filesystem::path& folder);
  // The same for any tables of the catalogue (by key or file name).
  static bool DownloadTables(const DownloadSettings& settings, const std::filesystem::path& folder,
                             const std::vector<std::string>& tables);
};

template <typename T, typename Convert>
bool ConfigManager::InitData(std::vector<T>& list, const TextSource& source, std::string_view path,
                             Convert&& convert) {
  if (!source.Exists(path)) {
    Log::Error("Data config is null, Please download before Init Data");
    Log::Error("Missing table file: " + source.Describe(path));
    return false;
  }
  std::optional<std::vector<T>> records = ReadCSV(source, path, convert);
  if (!records) return false;  // unreadable; ReadCSV has logged why
  list = std::move(*records);
  return true;
}

}  // namespace freecell
