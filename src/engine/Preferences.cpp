/*
 * Looks integers up in a map held in memory, or hands each call on to the preferences store.
 */
#include "engine/Preferences.h"

#include "persistence/PreferencesStore.h"

namespace freecell::engine {

int MemoryPreferences::GetInt(const std::string& key, int fallback) const {
  // A lookup with find leaves the map as it was; indexing would insert the missing key and make
  // HasKey true.
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

int StoredPreferences::GetInt(const std::string& key, int fallback) const { return store_.GetInt(key, fallback); }
void StoredPreferences::SetInt(const std::string& key, int value) { store_.SetInt(key, value); }
bool StoredPreferences::HasKey(const std::string& key) const { return store_.HasKey(key); }
void StoredPreferences::DeleteKey(const std::string& key) { store_.DeleteKey(key); }
void StoredPreferences::Save() { store_.Save(); }

}  // namespace freecell::engine
