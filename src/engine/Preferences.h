#pragma once
// Key-value preferences: integers under text keys that survive restarts
// ("KEY_TUTORIAL", "KEY_FIRST_LOAD_APP", ...). The game codes against the
// interface; FilePreferences keeps them in a small text file in the
// private data folder, MemoryPreferences is for tests.

#include <filesystem>
#include <map>
#include <string>

namespace freecell::engine {

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Writes out anything not yet stored.
  virtual void Save() = 0;
};

class MemoryPreferences : public Preferences {
 public:
  int GetInt(const std::string& key, int fallback = 0) const override;
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void Save() override {}

 protected:
  std::map<std::string, int> values_;
};

// Every change is written at once (atomically: a temporary file renamed
// over the old one), so a crash loses nothing. A file that cannot be read
// or written is reported and the values live on in memory.
class FilePreferences final : public MemoryPreferences {
 public:
  explicit FilePreferences(std::filesystem::path file);

  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  void Save() override;
  const std::filesystem::path& File() const { return file_; }

 private:
  void Load();

  std::filesystem::path file_;
};

}  // namespace freecell::engine
