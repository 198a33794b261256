/*
 * Keeps one player's record in memory and moves it, with the daily-challenge calendar, to and from
 * disk. Construction loads the record, and later deferred and immediate saves both end in
 * ForceSave. File errors raised by loading, saving or copying the record are caught and logged, so
 * callers go on with the record in memory.
 */
#include "model/ProfileService.h"

#include <exception>

#include "base/Log.h"
#include "persistence/FileIO.h"
#include "persistence/FilePaths.h"

namespace freecell {

ProfileService::ProfileService(const std::filesystem::path& dataFolder, PreferencesStore& preferences)
    : preferences_(preferences),
      delaySaver_([this] { ForceSave(); }),
      localPersistentService_(FilePaths::In(dataFolder, FilePaths::Profile), true,
                              FilePaths::In(dataFolder, FilePaths::Profile_backup)),
      dailyChallengeStore_(dataFolder) {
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
  // Set and saved before returning, so a second call finds 1 and returns false.
  preferences_.SetInt(KEY_FIRSTINIT, 1);
  preferences_.Save();
  return true;
}

bool ProfileService::ForceSave() {
  // A pending deferred save would write the same record again, so it is dropped first.
  delaySaver_.CancelCurrentDelaySaveIfAny();
  try {
    localPersistentService_.Save();
    return true;
  } catch (const std::exception& error) {
    Log::Error(std::string("Could not save the profile (it is kept in memory and saved next time): ") + error.what());
    return false;
  }
}

void ProfileService::KeepCopy() {
  const std::optional<std::filesystem::path> copy = FileIO::FreeNameBeside(localPersistentService_.FullPath(), ".kept-");
  if (!copy) {
    Log::Error("Could not keep a copy of the profile: too many kept copies beside it");
    return;
  }
  try {
    localPersistentService_.SaveBackup(*copy);
    Log::Warning("Kept a copy of the profile as " + copy->string());
  } catch (const std::exception& error) {
    Log::Error(std::string("Could not keep a copy of the profile: ") + error.what());
  }
}

// Replaces the record in place, so references from profile() stay valid; the calendar is rolled
// over from an empty year to today's.
void ProfileService::StartAfresh(const Date& today) {
  localPersistentService_.Get() = ProfileData{};
  _dailyChallengeYear = RollOverChallengeYear(DataChallengeYear{}, today);
  dailyChallengeStore_.Save(_dailyChallengeYear);
}

}  // namespace freecell
