#pragma once
// Owner of the stored profile: the encrypted profile file (with its backup),
// the deferred saver, and whether this is the player's first initialisation.
// One service per profile load.

#include <filesystem>

#include "model/DailyChallenge.h"
#include "model/DailyChallengeStore.h"
#include "model/ProfileJson.h"
#include "persistence/DelaySaver.h"
#include "persistence/LocalPersistentService.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/PreferencesStore.h"

namespace freecell {

class ProfileService {
 public:
  static constexpr std::string_view KEY_FIRSTINIT = PreferenceKeys::KEY_FIRST_INIT;

  // Loads the profile file of `dataFolder` at once; a missing file is created
  // holding an empty record.
  ProfileService(const std::filesystem::path& dataFolder, PreferencesStore& preferences);
  // The deferred saver calls back into this object.
  ProfileService(const ProfileService&) = delete;
  ProfileService& operator=(const ProfileService&) = delete;

  // True for a new player: the first initialisation on this device.
  bool Init();

  // Cancel a pending deferred save, then write the profile now. A failed write
  // is logged (and false returned); the record stays in memory and the old
  // file is intact.
  bool ForceSave();
  bool ForceSaveProfile() { return ForceSave(); }
  // The record was read from the profile file or its backup (not created fresh).
  bool HasStoredProfile() const { return localPersistentService_.IsFromFile(); }
  // Writes the record as it is now beside the profile, as "<profile>.kept-<n>".
  void KeepCopy();
  // A deleted player's record and daily-challenge calendar make way for a brand-new player's
  // (the calendar is written at once; the record with the next save).
  void StartAfresh(const Date& today);
  // Asks for a deferred save.
  void Save() { delaySaver_.DelaySave(); }
  // Writes the daily-challenge calendar now (the profile keeps its own
  // pending save: dropping it would lose what it was to write).
  bool ForceSaveDailyChallenge() { return dailyChallengeStore_.Save(_dailyChallengeYear); }

  ProfileData& profile() { return localPersistentService_.Get(); }
  const ProfileData& profile() const { return localPersistentService_.Get(); }

  DataChallengeYear& DailyChallengeYear() { return _dailyChallengeYear; }
  // Fills the year record with the twelve months of `currentYear` (not written).
  void CreateDataChallenge(std::int32_t currentYear) { _dailyChallengeYear = CreateChallengeYear(currentYear); }
  // The stored calendar as it must be on `today` (created, or rolled over
  // at a new year, and then written).
  void LoadDailyChallenge(const Date& today) { _dailyChallengeYear = dailyChallengeStore_.Load(today); }

  DelaySaver& delaySaver() { return delaySaver_; }
  const DelaySaver& delaySaver() const { return delaySaver_; }

 private:
  PreferencesStore& preferences_;
  DelaySaver delaySaver_;
  LocalPersistentService<ProfileData> localPersistentService_;
  DailyChallengeStore dailyChallengeStore_;
  DataChallengeYear _dailyChallengeYear;
};

}  // namespace freecell
