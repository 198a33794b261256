#pragma once
// Download addresses of the tables (and the tool's output folder) are
// settings, never part of the code: "Name=value" lines in a settings file, each
// overridable by the environment variable FREECELL_TABLE_<Name>.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace freecell {

class DownloadSettings {
 public:
  // Blank lines and lines starting with "#" are ignored; white space around
  // names and values is trimmed. Nothing when the file cannot be read (logged).
  static std::optional<DownloadSettings> FromFile(const std::filesystem::path& path);
  static DownloadSettings FromText(std::string_view text);

  void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
  // The environment's FREECELL_TABLE_<name> when set, else the file's value;
  // nothing when neither gives a non-empty value.
  std::optional<std::string> Get(std::string_view name) const;

  static std::string EnvironmentName(std::string_view name);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace freecell
