/*
 * Parses "name=value" text into a map and answers lookups from it. FromFile reads the whole file
 * and hands it to FromText, which stores each pair through Set. Get asks the process environment
 * first and the map second on each call, so a variable changed later takes effect without
 * reloading.
 */
#include "config/DownloadSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Log.h"

namespace freecell {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

DownloadSettings DownloadSettings::FromText(std::string_view text) {
  DownloadSettings settings;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // When no newline is left, the rest becomes empty, which ends the loop after this last line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      Log::Warning("Settings line " + std::to_string(lineNumber) + " has no \"=\"; ignored");
      continue;
    }
    // Splitting at the first "=" leaves later ones in the value: "A=b=c" stores "b=c" under A. A
    // repeated name keeps its last value.
    settings.Set(std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1))));
  }
  return settings;
}

std::optional<DownloadSettings> DownloadSettings::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Cannot read the settings file " + path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return FromText(text.str());
}

std::string DownloadSettings::EnvironmentName(std::string_view name) {
  return "FREECELL_TABLE_" + std::string(name);
}

std::optional<std::string> DownloadSettings::Get(std::string_view name) const {
  if (const char* fromEnvironment = std::getenv(EnvironmentName(name).c_str())) {
    // A variable set to the empty text does not hide the stored value.
    if (*fromEnvironment != '\0') return std::string(fromEnvironment);
  }
  auto it = values_.find(name);
  if (it == values_.end() || it->second.empty()) return std::nullopt;
  return it->second;
}

}  // namespace freecell
