// freecell-tables: maintenance of the configuration tables.
//
//   freecell-tables [--settings FILE] [--out DIR] download [TABLE...|all]
//   freecell-tables [--settings FILE] list
//   freecell-tables check DATA_DIR [PRIVATE_DIR]   (DATA_DIR: data/ or data/Config)
//
// Download addresses are settings (see tables.settings.example), read from
// --settings FILE or $FREECELL_TABLE_SETTINGS, each overridable by the
// environment variable FREECELL_TABLE_<Setting>.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "config/ConfigManager.h"
#include "config/DownloadSettings.h"
#include "config/FileTextSource.h"
#include "config/TableCatalog.h"

namespace {

using freecell::ConfigManager;
using freecell::DownloadSettings;
using freecell::Log;

// The exit codes a script can tell apart: the work was done, the work was tried and failed, or the
// command line left nothing that could be tried.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Returns the exit code, so that callers can end with `return Usage()`. The text goes to stderr,
// which keeps stdout for results such as the table list.
int Usage() {
  std::cerr << "usage: freecell-tables [--settings FILE] [--out DIR] download [TABLE...|all]\n"
               "       freecell-tables [--settings FILE] list\n"
               "       freecell-tables check DATA_DIR [PRIVATE_DIR]\n"
               "With no TABLE, download fetches the deal, goal and rank tables.\n";
  return kUsage;
}

// An absent option is nullopt, which lets the environment or the settings step in later. After a
// successful parse the command is not empty.
struct Options {
  std::optional<std::string> settingsFile;
  std::optional<std::string> outFolder;
  std::string command;
  std::vector<std::string> arguments;
};

// One pass over the words: the first that is neither an option nor its value becomes the command,
// the later ones its arguments. Options may stand before or after the command, and a repeated one
// keeps its last value. `download --out X deal` gives the command download, the folder X and the
// argument deal.
std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option in last place has no value to take, so it fails the bounds test here and is turned
    // away by the next branch.
    if ((arg == "--settings" || arg == "--out") && i + 1 < argc) {
      (arg == "--settings" ? options.settingsFile : options.outFolder) = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      std::cerr << "unknown option " << arg << "\n";
      return std::nullopt;
    } else if (options.command.empty()) {
      options.command = arg;
    } else {
      options.arguments.push_back(arg);
    }
  }
  if (options.command.empty()) return std::nullopt;
  return options;
}

// The option wins over the environment variable. Nullopt comes only from FromFile, and main then
// ends with kFailed; having no file at all is not an error.
std::optional<DownloadSettings> LoadSettings(const Options& options) {
  std::optional<std::string> file = options.settingsFile;
  if (!file) {
    if (const char* fromEnvironment = std::getenv("FREECELL_TABLE_SETTINGS")) file = fromEnvironment;
  }
  if (!file) return DownloadSettings{};  // the environment alone
  return DownloadSettings::FromFile(*file);
}

// Settles the folder before anything is fetched: --out first, then the OutputFolder setting.
// Having neither counts as a usage error, not as a failed download.
int Download(const Options& options, const DownloadSettings& settings) {
  std::optional<std::string> folder = options.outFolder;
  if (!folder) folder = settings.Get("OutputFolder");
  if (!folder) {
    Log::Error("No output folder: pass --out DIR (the game's private data folder) or set "
               "OutputFolder in the settings file or " +
               DownloadSettings::EnvironmentName("OutputFolder"));
    return kUsage;
  }
  bool ok = false;
  // The word "all" has its meaning only when it stands alone; beside other names it is passed on
  // like any table name.
  if (options.arguments.empty()) {
    ok = ConfigManager::DownloadConfig(settings, *folder);
  } else if (options.arguments.size() == 1 && options.arguments[0] == "all") {
    std::vector<std::string> every;
    for (const freecell::TableInfo& table : freecell::AllTables()) every.emplace_back(table.Key);
    ok = ConfigManager::DownloadTables(settings, *folder, every);
  } else {
    ok = ConfigManager::DownloadTables(settings, *folder, options.arguments);
  }
  return ok ? kOk : kFailed;
}

// One line per table of the catalog, tab-separated: key, file, setting name and state. It shows
// whether an address is set, not the address itself, and downloads nothing.
int List(const DownloadSettings& settings) {
  for (const freecell::TableInfo& table : freecell::AllTables()) {
    std::cout << table.Key << "\t" << table.File << "\t" << table.AddressSetting << "\t"
              << (settings.Get(table.AddressSetting) ? "configured" : "no address") << "\n";
  }
  return kOk;
}

// The data folder keeps its tables in Config/; `check data` and
// `check data/Config` both check them.
std::filesystem::path TablesFolder(const std::filesystem::path& folder) {
  // With an error code is_directory returns false instead of throwing, so a folder that is missing
  // or can't be read falls back to the path as given.
  std::error_code error;
  const std::filesystem::path config = folder / "Config";
  return std::filesystem::is_directory(config, error) ? config : folder;
}

// Judges the tables by what loading them logs: each message of level Error counts, while lower
// levels are printed but leave the result a success.
int Check(const Options& options) {
  if (options.arguments.empty() || options.arguments.size() > 2) return Usage();
  int errors = 0;
  // The sink holds a reference to the local `errors`, so it must not stay installed after this
  // function returns.
  Log::Sink previous = Log::SetSink([&errors](freecell::LogLevel level, std::string_view text) {
    if (level == freecell::LogLevel::Error) ++errors;
    std::cerr << "[" << freecell::ToString(level) << "] " << text << "\n";
  });
  // Only the first folder gets the step into Config/; the private folder is used exactly as given.
  const freecell::FileTextSource delivered(TablesFolder(options.arguments[0]));
  // Declared out here so that the source outlives the LoadTables call, which gets its address, or
  // null when no private folder was named.
  std::optional<freecell::FileTextSource> privateFolder;
  if (options.arguments.size() == 2) privateFolder.emplace(options.arguments[1]);
  ConfigManager config;
  config.LoadTables(delivered, privateFolder ? &*privateFolder : nullptr);
  // Puts the earlier sink back while `errors` still exists; a later message would otherwise write
  // to a dead variable.
  Log::SetSink(std::move(previous));
  std::cout << (errors == 0 ? "tables are sound" : std::to_string(errors) + " error(s)") << "\n";
  return errors == 0 ? kOk : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) return Usage();
  // Runs before the settings are loaded, so a check needs no settings file and can't fail because
  // of a bad one.
  if (options->command == "check") return Check(*options);

  std::optional<DownloadSettings> settings = LoadSettings(*options);
  if (!settings) return kFailed;
  if (options->command == "download") return Download(*options, *settings);
  if (options->command == "list") return List(*settings);
  return Usage();
}
