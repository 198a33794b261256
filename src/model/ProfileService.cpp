#include "model/ProfileService.h"

#include <exception>

#include "base/Log.h"
#include "persistence/FilePaths.h"

namespace freecell {

ProfileService::ProfileService(const std::filesystem::path& dataFolder, PreferencesStore& preferences)
    : preferences_(preferences),
      delaySaver_([this] { ForceSave(); }),
      localPersistentService_(FilePaths::In(dataFolder, FilePaths::Profile), true,
                              FilePaths::In(dataFolder, FilePaths::Profile_backup)) {
  try {
    localPersistentService_.Load();
  } catch (const std::exception& error) {
    // The fresh record is held all the same; the next save tries again.
    Log::Error(std::string("Could not create the profile file: ") + error.what());
  }
}

bool ProfileService::Init() {
  if (preferences_.GetInt(KEY_FIRSTINIT, 0) != 0) return false;
  Log::Info("Is first init");
  preferences_.SetInt(KEY_FIRSTINIT, 1);
  preferences_.Save();
  return true;
}

void ProfileService::ForceSave() {
  delaySaver_.CancelCurrentDelaySaveIfAny();
  try {
    localPersistentService_.Save();
  } catch (const std::exception& error) {
    Log::Error(std::string("Could not save the profile (it is kept in memory and saved next time): ") + error.what());
  }
}

}  // namespace freecell
