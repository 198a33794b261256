#pragma once
// The rules' preferences (the tutorial flag) in the app's one preferences
// store, the same store the player model reads and writes.

#include <string>

#include "core/ports/ServicePorts.h"

namespace freecell {
class PreferencesStore;
}

namespace freecell::app {

class StoredPreferences final : public PreferencesPort {
 public:
  explicit StoredPreferences(PreferencesStore& store) : store_(store) {}
  int GetInt(const std::string& key, int fallback) const override;
  void SetInt(const std::string& key, int value) override;

 private:
  PreferencesStore& store_;
};

}  // namespace freecell::app
