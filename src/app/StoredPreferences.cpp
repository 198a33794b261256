/*
 * Forwards each preference call straight to the referenced store, which must outlive this object;
 * nothing is cached here.
 */
#include "app/StoredPreferences.h"

#include "persistence/PreferencesStore.h"

namespace freecell::app {

int StoredPreferences::GetInt(const std::string& key, int fallback) const { return store_.GetInt(key, fallback); }
void StoredPreferences::SetInt(const std::string& key, int value) { store_.SetInt(key, value); }

}  // namespace freecell::app
