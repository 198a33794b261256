// The maintenance downloads of ConfigManager (used by the tables tool).

#include <algorithm>

#include "base/AtomicFile.h"
#include "config/ConfigManager.h"
#include "config/DownloadSettings.h"
#include "config/HttpFetch.h"
#include "config/TableCatalog.h"

namespace freecell {
namespace {

// The columns of `table` that the downloaded header lacks.
std::vector<std::string> MissingColumns(const std::string& body, const TableInfo& table) {
  // Names are compared exactly, as ReadHeader does not trim them: "Day " or a quoted name does not
  // count as "Day". Extra columns and a different column order pass.
  const std::vector<std::string> header = CSVReader::ReadHeader(body);
  std::vector<std::string> missing;
  for (std::string_view column : table.Columns) {
    if (std::find(header.begin(), header.end(), column) == header.end()) {
      missing.emplace_back(column);
    }
  }
  return missing;
}

// Logs the outcome either way, so callers only pass the result on.
bool Store(const std::string& body, const std::filesystem::path& path) {
  std::string error;
  if (!WriteFileAtomically(path, body, &error)) {
    Log::Error("Error writefile " + error);
    return false;
  }
  Log::Info("Saved " + path.string());
  return true;
}

bool DownloadTable(const DownloadSettings& settings, const std::filesystem::path& folder,
                   const TableInfo& table) {
  const std::optional<std::string> address = settings.Get(table.AddressSetting);
  // A table without an address fails here, before any request is made.
  if (!address) {
    Log::Error("No download address for " + std::string(table.File) + ": set " +
               std::string(table.AddressSetting) + " in the settings file or the environment variable " +
               DownloadSettings::EnvironmentName(table.AddressSetting));
    return false;
  }
  FetchResult fetched = HttpGet(*address);
  if (!fetched.Ok) {
    Log::Error("Download file error: " + fetched.Error);
    return false;
  }
  // A sign-in page or an error text served with success is not the table;
  // storing it would replace a good table with one the game cannot read.
  const std::vector<std::string> missing = MissingColumns(fetched.Body, table);
  // The message names just the first missing column, which is enough to tell that the answer is a
  // different document.
  if (!missing.empty()) {
    Log::Error("Download file error: the answer for " + std::string(table.File) +
               " is not that table (its header lacks \"" + missing.front() + "\"); nothing written");
    return false;
  }
  // The file gets the catalogue's name, whichever key or file name the caller asked for.
  return Store(fetched.Body, folder / std::string(table.File));
}

}  // namespace

// Unlike the table downloads, this does not look at the header: whatever body a successful request
// returns is stored as it is.
bool ConfigManager::Download(const std::string& address, const std::filesystem::path& path) {
  FetchResult fetched = HttpGet(address);
  if (!fetched.Ok) {
    Log::Error("Download file error: " + fetched.Error);
    return false;
  }
  return Store(fetched.Body, path);
}

bool ConfigManager::DownloadTables(const DownloadSettings& settings,
                                   const std::filesystem::path& folder,
                                   const std::vector<std::string>& tables) {
  // Stays true for an empty list, so asking for no tables counts as success.
  bool allStored = true;
  for (const std::string& name : tables) {
    const TableInfo* table = FindTable(name);
    if (table == nullptr) {
      Log::Error("Unknown table \"" + name + "\"");
      allStored = false;
      // An unknown name fails the overall result but does not keep the remaining tables from being
      // downloaded.
      continue;
    }
    // The download stands to the left of && so that it runs even after an earlier failure; the
    // other way round, short-circuiting would skip it. If the first of three fails, the other two
    // are still tried and the result is false.
    allStored = DownloadTable(settings, folder, *table) && allStored;
  }
  return allStored;
}

bool ConfigManager::DownloadConfig(const DownloadSettings& settings,
                                   const std::filesystem::path& folder) {
  // Passes file names rather than keys, as FindTable takes either.
  return DownloadTables(settings, folder,
                        {std::string(table_files::kDeals), std::string(table_files::kGoals),
                         std::string(table_files::kRanks)});
}

}  // namespace freecell
