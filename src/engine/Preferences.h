#pragma once
// Key-value preferences: integers under text keys that survive restarts
// ("KEY_TUTORIAL", "KEY_FIRST_LOAD_APP", ...). The game codes against the
// interface; StoredPreferences keeps them in the game's preferences store in
// the private data folder, MemoryPreferences is for tests.

#include <map>
#include <string>

namespace freecell {
class PreferencesStore;
}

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

// The game's preferences store (src/persistence) behind the interface; the
// store stays reachable for the code that takes it directly (the model).
class StoredPreferences final : public Preferences {
 public:
  explicit StoredPreferences(PreferencesStore& store) : store_(store) {}

  int GetInt(const std::string& key, int fallback = 0) const override;
  void SetInt(const std::string& key, int value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void Save() override;
  PreferencesStore& Store() { return store_; }

 private:
  PreferencesStore& store_;
};

}  // namespace freecell::engine
