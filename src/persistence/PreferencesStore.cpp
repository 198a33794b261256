/*
 * Holds the preferences as an in-memory map and mirrors the whole map to one JSON object on disk.
 * The constructor fills the map once through Load; after that, lookups touch only the map, while
 * the mutators end in Changed, which marks the store unsaved and calls Save at once. Save clears
 * that mark only after the write has succeeded, so a failed write is retried by the next change or
 * by a direct call to Save.
 */
#include "persistence/PreferencesStore.h"

#include <exception>
#include <utility>

#include "base/Log.h"
#include "persistence/FileIO.h"
#include "persistence/FilePaths.h"
#include "persistence/JsonRecord.h"

namespace freecell {

PreferencesStore::PreferencesStore(const std::filesystem::path& dataFolder)
    : path_(FilePaths::In(dataFolder, FilePaths::Preferences)) {
  Load();
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    // Setting the value already held costs no file write. It also does not retry an earlier failed
    // write.
    if (found->second == value) return;
    found->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  Changed();
}

bool PreferencesStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferencesStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  Changed();
}

void PreferencesStore::DeleteAll() {
  values_.clear();
  // Runs even when the map was already empty; the file then holds {}, which Load reads back as an
  // empty store.
  Changed();
}

bool PreferencesStore::Save() {
  if (!unsaved_) return true;
  ordered_json object = ordered_json::object();
  for (const auto& [key, value] : values_) object[key] = value;
  try {
    FileIO::WriteFileAtomically(path_, object.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
  } catch (const std::exception& error) {
    Log::Error("Could not write the preferences to " + path_.string() + ": " + error.what() +
               "; the values are kept in memory");
    return false;
  }
  unsaved_ = false;
  return true;
}

void PreferencesStore::Changed() {
  unsaved_ = true;
  Save();
}

void PreferencesStore::Load() {
  FileIO::RemoveStaleTemporaries(path_);
  FileIO::ReadResult file = FileIO::ReadWholeFile(path_);
  if (file.status == FileIO::ReadResult::Status::Missing) return;

  // An empty file has nothing worth keeping, so it is not moved aside, and it never reaches the
  // parser, which throws on empty text.
  if (file.status == FileIO::ReadResult::Status::Read && file.content.empty()) {
    Log::Warning("The preferences file " + path_.string() + " is empty; starting empty");
    return;
  }
  std::string problem = file.error;
  if (file.status == FileIO::ReadResult::Status::Read) {
    try {
      const ordered_json parsed = ordered_json::parse(file.content);
      if (parsed.is_object()) {
        for (const auto& [key, value] : parsed.items()) {
          std::int32_t number = 0;
          // The inner try limits the damage to one entry: if B is refused in an object holding A
          // and B, A is still loaded. The refused key stays out of the map, so the next save
          // writes the file without it.
          try {
            json::Read(value, number);
          } catch (const JsonReadError& error) {
            Log::Warning("Preference \"" + key + "\" in " + path_.string() + " is skipped: " + error.what());
            continue;
          }
          values_[key] = number;
        }
        return;
      }
      problem = std::string("expected a JSON object, found ") + parsed.type_name();
    } catch (const std::exception& error) {
      problem = error.what();
    }
  }
  Log::Warning("The preferences file " + path_.string() + " is unreadable (" + problem + "); starting empty");
  // Reached when the read failed, the text did not parse or it was not an object. Renaming the
  // file keeps the first later change from overwriting it. Nothing is written here, as the store
  // is not marked unsaved.
  FileIO::MoveAside(path_);
}

}  // namespace freecell
