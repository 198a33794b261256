// Profile side of the model: load, parse into the cache, merge with the online
// copy, the sync records, and the save.
#include "base/Log.h"
#include "config/ConfigManager.h"
#include "model/GameModel.h"
#include "model/ProfileLimits.h"
#include "model/ProfileMerge.h"
#include "model/ProfileService.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/PreferencesStore.h"

namespace freecell {
namespace {

void KeepFiveTiers(ProfileData& profile) {
  if (profile.ListTierData && profile.ListTierData->size() == static_cast<std::size_t>(kTierCount)) return;
  if (profile.ListTierData) {
    Log::Warning("Stored tier scores hold " + std::to_string(profile.ListTierData->size()) + " entries instead of " +
                 std::to_string(kTierCount) + "; they start over");
  }
  profile.ListTierData = NewTierList();
  profile.IndexHighestTier = 0;
}

}  // namespace

ProfileData& GameModel::Profile() { return profileService_ ? profileService_->profile() : detachedProfile_; }

const ProfileData& GameModel::Profile() const {
  return profileService_ ? profileService_->profile() : detachedProfile_;
}

bool GameModel::LoadProfileData() {
  profileService_ = std::make_unique<ProfileService>(context_.DataFolder, context_.Preferences);
  // The deferred saver writes what the model holds, not only the record.
  profileService_->delaySaver().ForceSave = [this] { SaveProfileUser(false); };
  const bool stored = profileService_->HasStoredProfile();
  bool isNew = profileService_->Init();
  if (isNew && stored) {
    // Preferences are lost or damaged more easily than the profile; a
    // preference never outweighs a player's readable progress.
    Log::Warning("The preferences mark a new player, but the profile file holds a player's progress; it is kept");
    isNew = false;
  }
  const Date today = Dates().Today();
  const bool deleted = context_.Preferences.GetInt(PreferenceKeys::ForceDeleteProfile, 0) == 1;
  if (deleted) {
    isNew = true;
    context_.Preferences.SetInt(PreferenceKeys::ForceDeleteProfile, 0);
    // Until the new player's profile is online, the deleted one there must not come back.
    context_.Preferences.SetInt(PreferenceKeys::ReplaceOnlineProfile, 1);
    // The deletion goes ahead as asked; the progress it replaces is kept beside. Nothing of it
    // goes on: a renewal alone would keep the trophies, goals, rank, statistics and settings.
    if (stored) profileService_->KeepCopy();
    profileService_->StartAfresh(today);
  }

  ProfileData& profile = Profile();
  ReportClamped("The stored profile", ClampProfileNumbers(profile));
  if (isNew) {
    profile.RenewProfile(today);
    LevelUser = 1;
    // The record was dated today; the model carries that date to the next save.
    CurrentDateTime = today;
    profile.ListGoalPickup.emplace();
    InitGoalPickup();
    InitMineRank();
  } else {
    const Date stored{profile.Year, profile.Month, profile.Day};
    if (stored == Date{0, 0, 0}) {
      CurrentDateTime = today;  // a record created empty carries no date yet
    } else if (!IsValidDate(stored)) {
      Log::Warning("Stored profile date " + std::to_string(stored.Year) + "-" + std::to_string(stored.Month) + "-" +
                   std::to_string(stored.Day) + " is not a date; today is used");
      CurrentDateTime = today;
    } else {
      CurrentDateTime = stored;
    }
    const std::int32_t cap = LevelCap();
    if (profile.Level > cap) profile.Level = cap;
    LevelUser = profile.Level;
    KeepFiveTiers(profile);
  }
  profile.TimePlayedGame = SaturatingAdd(profile.TimePlayedGame, 1);
  IdBackGroundSelected = profile.IdBgSelected;
  IdCardFaceSelected = profile.IdCardFaceSelected;
  IdCardBackSelected = profile.IdCardBackSelected;
  IsNewUser = isNew;
  // The stored calendar (created for this year when absent), of which the
  // window of the previous and the current month is worked on.
  if (!deleted) profileService_->LoadDailyChallenge(today);
  LoadDataDailyChallenge();

  // Parsed at once so the cache never holds defaults that a save would write
  // over the stored values.
  ParseProfileDataToModel();
  return isNew;
}

void GameModel::ParseProfileDataToModel() {
  ProfileData& profile = Profile();
  ScoreLeaderboard = profile.ScoreLeaderboard;
  LevelUser = profile.Level;
  ExpUser = profile.Exp;
  HighestResult = profile.HighestResult;
  if (!profile.UserName.empty()) UserName = profile.UserName;
  if (profile.ListIdsBg.size() >= ListBackGroundPref.size()) ListBackGroundPref = profile.ListIdsBg;
  if (profile.ListIdsCardFace.size() >= ListCardFacePref.size()) ListCardFacePref = profile.ListIdsCardFace;
  Log::Info(" COmpare data id bg: " + std::to_string(profile.IdBgSelected));
  IdBackGroundSelected = profile.IdBgSelected;
  IdCardFaceSelected = profile.IdCardFaceSelected;
  IdCardBackSelected = profile.IdCardBackSelected;
  if (LevelUser + 1 >= Config().SettingConfig.MaxLevelUser) LevelUser = LevelCap();
  RefreshCurrentLevelData();
  CaculatePlayerTier();
}

void GameModel::CompleteProfile() {
  ProfileData& profile = Profile();
  if (!profile.MineRank) InitMineRank();
  KeepFiveTiers(profile);
  InitGoalPickup();
  CaculatePlayerTier();
}

ProfileData& GameModel::GetBestProfileData(const freecell::ProfileSync& online) {
  MergeOnlineProfile(Profile(), online, Config().GoalConfig);
  return Profile();
}

freecell::ProfileSync& GameModel::GetProfileSync() {
  const ProfileData& profile = Profile();
  freecell::ProfileSync sync;
  sync.Level = profile.Level;
  sync.Exp = profile.Exp;
  sync.TotalTrophy = profile.TotalTrophy;
  sync.ScoreLeaderboard = profile.ScoreLeaderboard;
  sync.TimePlayedGame = profile.TimePlayedGame;
  sync.ListTierData = profile.ListTierData.value_or(std::vector<TierData>{});
  sync.MineRank = profile.MineRank;
  if (profile.ListGoalPickup) {
    for (const GoalPickup& goal : *profile.ListGoalPickup) sync.ListGoalId.push_back(goal.Id);
  }
  ProfileSync = std::move(sync);
  return *ProfileSync;
}

freecell::ProfileSync& GameModel::GetProfileSyncLocal() {
  GetProfileSync();
  ProfileSync->Exp = ExpUser;
  ProfileSync->Level = LevelUser;
  ProfileSync->ScoreLeaderboard = ScoreLeaderboard;
  return *ProfileSync;
}

bool GameModel::SaveProfileUser(bool isSaveDataChallenge) {
  Log::Info("Save profile now");
  if (context_.Preferences.GetInt(PreferenceKeys::ForceDeleteProfile, 0) == 1) return true;
  if (!profileService_) {
    Log::Warning("Save profile skipped: no profile has been loaded");
    return true;
  }
  if (isSaveDataChallenge) SaveDataDailyChallenge();
  StoreCacheInProfile();
  return profileService_->ForceSaveProfile();
}

void GameModel::SaveProfileAfterGame() {
  if (profileService_) SaveProfileUser(false);
}

void GameModel::SaveProfileLater() {
  if (profileService_) profileService_->Save();
}

void GameModel::UpdateSaveClock(float gameSeconds) {
  if (profileService_) profileService_->delaySaver().Tick(gameSeconds);
}

std::optional<double> GameModel::SaveClockRemaining() const {
  if (!profileService_) return std::nullopt;
  return profileService_->delaySaver().Remaining();
}

void GameModel::StoreCacheInProfile() {
  ProfileData& profile = Profile();
  profile.ScoreLeaderboard = ScoreLeaderboard;
  profile.Level = LevelUser;
  profile.Exp = ExpUser;
  profile.Year = CurrentDateTime.Year;
  profile.Month = CurrentDateTime.Month;
  profile.Day = CurrentDateTime.Day;
  profile.IdBgSelected = IdBackGroundSelected;
  profile.IdCardFaceSelected = IdCardFaceSelected;
  profile.IdCardBackSelected = IdCardBackSelected;
  profile.HighestResult = HighestResult;
  profile.ListIdsBg = ListBackGroundPref;
  profile.ListIdsCardFace = ListCardFacePref;
}

void GameModel::OnApplicationPause(bool isPaused) {
  const bool entering = isPaused && !isPaused_;
  isPaused_ = isPaused;
  if (!entering) return;
  SaveProfileUser(false);
  if (profileService_) profileService_->delaySaver().OnApplicationPause();
}

bool GameModel::OnApplicationQuit() {
  const bool saved = SaveProfileUser(false);
  if (profileService_) profileService_->delaySaver().OnApplicationQuit();
  return saved;
}

}  // namespace freecell
