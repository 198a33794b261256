#pragma once
// Integers under text keys that survive restarts, in their own file
// (FilePaths::Preferences, plain JSON) in the private data folder.
//
// Every change is written through at once (atomically), so nothing set is lost
// to a crash. A failed write is logged and the value kept in memory; Save()
// tries again. One store per folder; main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace freecell {

class PreferencesStore {
 public:
  // Reads the store in `dataFolder`. A missing file is an empty store; an
  // unreadable one is kept aside ("<file>.unreadable-<n>") and the store starts empty.
  explicit PreferencesStore(const std::filesystem::path& dataFolder);

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  void SetInt(std::string_view key, std::int32_t value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Removes every key (the profile deletion protocol).
  void DeleteAll();

  // Writes any change a failed write left behind; true when the file is up to date.
  bool Save();

  const std::filesystem::path& FilePath() const { return path_; }

 private:
  void Load();
  void Changed();

  std::filesystem::path path_;
  std::map<std::string, std::int32_t, std::less<>> values_;
  bool unsaved_ = false;
};

}  // namespace freecell
