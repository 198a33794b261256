/*
 * Turns wins, goal claims, theme choices and the online profile into changes of the model, then
 * tells the views through events and popups. A recorded win unlocks its challenge day, grants
 * experience and saves; the rank points follow only when the result popup closes. Trophies and
 * levels both lead into one theme-unlock scan. At start-up the online text is merged into the
 * local record before the model takes its values from it, and the result is pushed online when the
 * network is reachable.
 */
#include "model/ProgressionController.h"

#include <algorithm>
#include <chrono>

#include "base/Log.h"
#include "base/Utf8.h"
#include "config/ConfigManager.h"
#include "model/ProfileJson.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/PreferencesStore.h"

namespace freecell {

namespace {

// The casts are needed because the chrono month and day types are built from unsigned values; the
// date is not checked here.
std::chrono::year_month_day ToCalendar(const Date& d) {
  return std::chrono::year{d.Year} / std::chrono::month{static_cast<unsigned>(d.Month)} /
         std::chrono::day{static_cast<unsigned>(d.Day)};
}

// Trimmed; none when it is no plain one-line name.
std::optional<std::string> CleanUserName(const std::string& name, std::size_t maxCharacters) {
  // Only spaces are trimmed. For "  Ann " first is 2 and the last non-space is 4, so 4 - 2 + 1 = 3
  // bytes are kept; a name of spaces alone gives none.
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::string trimmed = name.substr(first, name.find_last_not_of(' ') - first + 1);
  // Checked before the loop, whose byte tests for C1 controls and character starts rely on
  // well-formed sequences.
  if (!IsValidUtf8(trimmed)) return std::nullopt;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    const auto byte = static_cast<unsigned char>(trimmed[i]);
    if (byte < 0x20 || byte == 0x7F) return std::nullopt;
    // C1 controls (U+0080..U+009F) are 0xC2 0x80..0x9F.
    if (byte == 0xC2 && i + 1 < trimmed.size() && static_cast<unsigned char>(trimmed[i + 1]) < 0xA0) return std::nullopt;
    // Continuation bytes (10xxxxxx) are skipped, so the limit counts code points, not bytes: "é"
    // is 0xC3 0xA9 and counts once.
    if ((byte & 0xC0) != 0x80) ++characters;
  }
  if (characters > maxCharacters) return std::nullopt;
  return trimmed;
}

}  // namespace

// The model, the events and both ports are held by reference, so they must outlive this
// controller.
ProgressionController::ProgressionController(GameModel& model, ControllerEvents& events, Ports ports)
    : model_(model), events_(events), ports_(ports) {}

// ---- Experience and rank ----------------------------------------------------

void ProgressionController::RequestAddExpForUser(std::int32_t value) {
  // Each grant overwrites the flag, so it tells only whether the latest grant raised the level.
  model_.IsLevelUp = model_.AddExpUser(value);
  if (model_.IsLevelUp) RequestUnlockThemeDataWithLevel(model_.LevelUser);
}

std::optional<RankData> ProgressionController::AddPointRank(std::int32_t value) {
  auto gained = model_.AddPointRank(value);
  // Published even when no rank was gained.
  RequestReloadNewRank();
  return gained;
}

void ProgressionController::RequestReloadNewRank() { events_.OnUpdateNewRankData.Raise(model_.MineRank()); }

void ProgressionController::RequestCheckRankUp() {
  if (model_.Preferences().GetInt(PreferenceKeys::KEY_RATING, 0) != 1 && model_.IsRankUp) ports_.Popups.ShowRatingPopup();
  // Cleared whether or not the popup was shown, so one rank-up prompts at most once.
  model_.IsRankUp = false;
}

// ---- The result popup ----------------------------------------------------------

void ProgressionController::RequestRecordWin(std::int32_t finalScore, const ResultData& result) {
  // The steps share the model's state, and the save comes last so that one write holds the
  // trophies, best result, leaderboard score and experience of this win.
  model_.RecordWonGame(finalScore, result);
  if (model_.IsDailyChallenge) {
    // A day may have turned since the deal began: the window follows it first.
    model_.RefreshDailyChallenge();
    RequestUnlockDataDailyChallenge(model_.DateTimeSelected);
  }
  model_.WinNewGame();
  model_.UpdateHighestResult(finalScore, result);
  model_.RaiseScoreLeaderboard(finalScore);
  // Sends the model's score as it stands after the raise, not this game's, so a weaker win does
  // not send a lower one.
  ports_.Online.UpdateLeaderboard(model_.ScoreLeaderboard, kLeaderboardMapId);
  RequestAddExpForUser(model_.ExpForCurrentGameKind());
  model_.SaveProfileAfterGame();
}

std::optional<RankData> ProgressionController::RequestCloseResult() {
  // Calls the model directly instead of this class's AddPointRank, which would publish the rank
  // before the rating popup is asked for.
  auto gained = model_.AddPointRank(model_.RankPointsOfWin);
  if (gained) ports_.Popups.ShowRatingPopup();
  RequestReloadNewRank();
  return gained;
}

// ---- Goals ------------------------------------------------------------------

std::optional<GoalPickup> ProgressionController::RequestRewardGoal(std::int32_t idGoal) {
  const auto& held = model_.ListGoalPickup();
  const auto it = std::find_if(held.begin(), held.end(), [&](const GoalPickup& g) { return g.Id == idGoal; });
  if (it == held.end()) return std::nullopt;
  // Copied out before ClaimGoal changes the held goals, since the iterator may not survive that. A
  // goal without data grants 0 points but is still claimed.
  const std::int32_t bonus = it->Data ? it->Data->BonusGoal : 0;
  AddPointRank(bonus);
  auto claim = model_.ClaimGoal(idGoal);
  model_.SaveProfileLater();
  return claim ? claim->Replacement : std::nullopt;
}

void ProgressionController::RequestCheckGoalCompleted() {
  if (model_.CountGoalCompleted() >= 1 && model_.Profile().SettingData.IsAutoCollectGoals) {
    ports_.Popups.ShowGoalPopup(model_.ListGoalPickup(), model_.MineRank());
  }
}

// Raises a count of 0 for the views only; the goals held in the model are untouched.
void ProgressionController::RequestClearNotifyGoalButton() { events_.OnUpdateGoalDone.Raise(0); }

void ProgressionController::ReplaceNewGoalTools(const std::vector<std::int32_t>& listNewGoalId) {
  model_.AddGoalPickup(listNewGoalId);
}

// ---- Themes -----------------------------------------------------------------

void ProgressionController::RequestUnlockThemeDataFirstTimeRun() {
  // Unlocks the themes that ask for nothing. The results are ignored, so none of them is queued
  // for the reward popup.
  for (const ThemeData& theme : model_.Config().ThemeConfig.ListThemeData) {
    if (theme.RequireUnlock.TypeUnlock != TypeUnlock::NONE) continue;
    if (theme.Type == ThemeType::Background) {
      model_.IsCanUnlockBackGround(theme.Id);
    } else {
      model_.IsCanUnlockCardFace(theme.Id);
    }
  }
}

// Scans the whole theme table rather than the newest threshold, so a jump over several levels
// misses nothing: with `reached` 5, themes requiring 2 and 5 qualify and one requiring 8 does not.
void ProgressionController::UnlockThemesUpTo(ThemeType type, TypeUnlock kind, std::int32_t reached) {
  bool anyQualified = false;
  for (const ThemeData& theme : model_.Config().ThemeConfig.ListThemeData) {
    if (theme.Type != type || theme.RequireUnlock.TypeUnlock != kind || theme.RequireUnlock.NumberRequire > reached) {
      continue;
    }
    const bool unlocked = type == ThemeType::Background ? model_.IsCanUnlockBackGround(theme.Id)
                                                        : model_.IsCanUnlockCardFace(theme.Id);
    // Only a theme the model reports as unlocked by this call is queued for the popup, and theme 0
    // is left out.
    if (unlocked && theme.Id != 0) model_.AddThemeForRewardPopup(theme);
    // Set for each theme within reach, whatever the model answered, so the notification is also
    // renewed when nothing new was unlocked.
    anyQualified = true;
  }
  if (anyQualified) events_.OnRenewNotifyTheme.Raise();
}

void ProgressionController::RequestUnlockThemeDataWithLevel(std::int32_t levelUser) {
  UnlockThemesUpTo(ThemeType::CardFace, TypeUnlock::LEVEL, levelUser);
}

void ProgressionController::RequestUnlockBackgroundWithTrophy() {
  UnlockThemesUpTo(ThemeType::Background, TypeUnlock::TROPHY, model_.TotalTrophy());
}

void ProgressionController::RequestSelectItemTheme(std::int32_t index, ThemeType type) {
  if (type == ThemeType::Background) {
    model_.SelectBackground(index);
  } else if (type == ThemeType::CardBack) {
    model_.SelectCardBack(index);
  } else {
    model_.SelectCardFace(index);
  }
  // Raised after the model holds the selection, so listeners that read it back see the new theme.
  events_.OnSelectItemTheme.Raise(index, type);
  events_.OnReloadCardFace.Raise();
  model_.SaveProfileLater();
}

// ---- Daily challenges ---------------------------------------------------------

void ProgressionController::RequestUnlockDataDailyChallenge(const Date& date) {
  auto& window = model_.ListDataChallengeMonth;
  // Entry 1 of the window is today's month and entry 0 the month before. Only month numbers are
  // compared, which also works over a new year: with today 2 January, 31 December gives entry 0.
  const std::size_t entry = date.Month == model_.Dates().Today().Month ? 1 : 0;
  if (entry >= window.size()) {
    Log::Warning("No daily-challenge month is loaded for " + DayKey(date) + "; nothing is unlocked");
    return;
  }
  DataChallengeMonth& month = window[entry];
  // False stops everything below, so a day that is not newly unlocked brings no trophy, event or
  // save.
  if (!month.UnlockDailyChallenge(date)) return;
  model_.AddTrophy(1);
  RequestUnlockBackgroundWithTrophy();
  events_.OnUnlockDailyChallenge.Raise(ToCalendar(date));
  // Completion and reward have separate flags, so a month already completed but not rewarded still
  // gets its trophies, and a rewarded one gets no more. The win that completes a month brings 1 +
  // 5 = 6 trophies.
  if (!month.IsCompleted && month.TotalUnlocked >= FeatureGame::MAX_DAILY_CHALLENGE) month.CompleteDailyChallenge();
  if (month.IsCompleted && !month.IsRewarded) {
    month.RewardItem();
    model_.AddTrophy(kMonthRewardTrophies);
    // Scanned again because the month's extra trophies may reach a background that the single
    // trophy did not.
    RequestUnlockBackgroundWithTrophy();
  }
  // Stored only now, so that the calendar written next holds the completed and rewarded flags as
  // well as the day.
  model_.StoreChallengeMonth(month);
  model_.SaveDataDailyChallenge();
  model_.SaveProfileLater();
}

bool ProgressionController::RequestPlayDailyChallenge(GameController& controller, const Date& day, bool isWin) {
  const DataChallenge* cell = model_.FindChallengeDay(day);
  if (cell == nullptr || DateToTicks(day) > DateToTicks(model_.Dates().Today())) {
    Log::Warning("The daily challenge of " + DayKey(day) + " cannot be played today");
    return false;
  }
  const std::optional<std::string> path = model_.GetDailyChallengeDealPath(day);
  if (!path) {
    Log::Error("The daily-challenge calendar has no deal for " + DayKey(day) + "; check DailyChallengeConfig");
    return false;
  }
  // Read before the load, which may change the model behind `cell`.
  const bool replay = cell->IsUnlocked;
  // A failed load returns before the daily-challenge fields below are set.
  if (!controller.RequestLoadGamePlayWithFile(*path, isWin)) return false;
  // After the leave, which ended the left game's kind.
  model_.IsDailyChallenge = true;
  model_.IsReplayGame = replay;
  model_.DateTimeSelected = day;
  return true;
}

void ProgressionController::RequestResumeDailyChallenge(const Date& day) {
  const DataChallenge* cell = model_.FindChallengeDay(day);
  model_.IsDailyChallenge = true;
  // A day no longer in the window has no cell; it is resumed all the same, as a first play and not
  // a replay.
  model_.IsReplayGame = cell != nullptr && cell->IsUnlocked;
  model_.DateTimeSelected = day;
}

// ---- The leaderboard name -----------------------------------------------------

bool ProgressionController::RequestChangeUserName(const std::string& name) {
  const std::optional<std::string> clean = CleanUserName(name, kMaxUserNameCharacters);
  if (!clean) {
    Log::Warning("A name must be 1 to " + std::to_string(kMaxUserNameCharacters) +
                 " characters of plain text; the name is kept");
    return false;
  }
  model_.SetUserName(*clean);
  model_.SaveProfileAfterGame();
  return true;
}

// ---- Profile and start-up -------------------------------------------------------

ProfileSync ProgressionController::GetProfileSynceLocal() {
  model_.LoadProfileData();
  return model_.GetProfileSyncLocal();
}

void ProgressionController::RequestParseProfileData(const std::string& strData,
                                                    const std::function<void()>& onCompleted) {
  // The size, never the text: it is the player's whole record.
  Log::Info("Load Profile data: " + std::to_string(strData.size()) + " bytes");
  RequestUnlockThemeDataFirstTimeRun();
  // What was played since the local load lives in the cache; the merge and
  // the parse below must start from it, not from the values as loaded.
  if (model_.profileService()) model_.StoreCacheInProfile();
  // After a deletion the online copy is the deleted player's until the new one replaces it.
  const bool replace = model_.Preferences().GetInt(PreferenceKeys::ReplaceOnlineProfile, 0) == 1;
  // Merged only when neither preference marks a deletion and there is text. In the other cases the
  // local record goes on alone through the same steps.
  if (model_.Preferences().GetInt(PreferenceKeys::ForceDeleteProfile, 0) == 0 && !replace && !strData.empty()) {
    // An unreadable text is logged by the parse and not merged.
    if (const auto online = ParseProfileSync(strData)) model_.GetBestProfileData(*online);
  }
  model_.CompleteProfile();
  Log::Info("Load Profile level: " + std::to_string(model_.Profile().Level));
  model_.Preferences().SetInt(PreferenceKeys::ForceDeleteProfile, 0);
  // Comes after the merge and the completion, so the model takes the merged values.
  model_.ParseProfileDataToModel();
  if (ports_.Online.IsNetworkReachable()) {
    RequestPushProfileDataToFirebase();
    // Offline the flag stays 1, so the next start again refuses to merge the online copy.
    if (replace) model_.Preferences().SetInt(PreferenceKeys::ReplaceOnlineProfile, 0);
  }
  model_.SaveProfileUser(false);
  if (onCompleted) onCompleted();
}

void ProgressionController::RequestLoadLocalProfileUser() {
  // What was played since the first load is written first, so reading the
  // file again loses nothing.
  if (model_.profileService()) model_.SaveProfileUser(false);
  const bool isNew = model_.LoadProfileData();
  Log::Info(std::string("Is new user user: ") + (isNew ? "True" : "False"));
  // A new player has no stored values to take into the model, but the record is completed in both
  // cases.
  if (!isNew) model_.ParseProfileDataToModel();
  model_.CompleteProfile();
}

void ProgressionController::RequestPushProfileDataToFirebase() {
  const std::string text = ProfileSyncToText(model_.GetProfileSync());
  Log::Info("Profile pushed online: " + std::to_string(text.size()) + " bytes");
  ports_.Online.PostUserProfile(model_.IdUser, text);
}

void ProgressionController::OnOnlineProfileRead(bool success, const std::string& text,
                                                const std::function<void()>& onCompleted) {
  if (success) {
    // The callback is handed on and runs inside, so on both paths it runs once, before the login
    // event.
    RequestParseProfileData(text, onCompleted);
  } else {
    RequestLoadLocalProfileUser();
    if (onCompleted) onCompleted();
  }
  // Listeners get a record of default values when the model has no sync record.
  events_.OnLogingFirebaseCompleted.Raise(model_.ProfileSync.value_or(ProfileSync{}));
}

}  // namespace freecell
