#pragma once
// The one model object of the game: the record of the game being played, the
// per-game goal counters, the streaks of this run, and the player's progression
// cached from the stored profile, which it owns through the profile service.
//
// Wiring: the controller is built on the model's board record with the model
// as its progression and goal-counter ports,
//     ports.Progression = ports.Goals = &model;
//     GameController controller(model.Board, ports);
//     ProgressionController progression(model, controller, {popups, online});
// so the rules drive the bookkeeping and the progression requests answer
// through the controller's events (see testing/ProfileBinding.h).
//
// Sections (each implemented in its own file):
//   current game and statistics ... GameModelRound.cpp
//   experience, levels, tiers, rank  GameModelProgress.cpp
//   goals .......................... GameModelGoals.cpp
//   themes ......................... GameModelThemes.cpp
//   daily-challenge window ......... GameModelDaily.cpp
//   profile load, parse, sync, save  GameModelProfile.cpp

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/LeaderboardData.h"
#include "config/LevelUserData.h"
#include "config/MapData.h"
#include "config/RandomSource.h"
#include "config/RankData.h"
#include "config/ThemeData.h"
#include "core/BoardState.h"
#include "core/ports/ProgressionPort.h"
#include "core/ports/ServicePorts.h"
#include "model/DailyChallenge.h"
#include "model/Date.h"
#include "model/GoalFollowGame.h"
#include "model/ModelPorts.h"
#include "model/ProfileData.h"
#include "model/Sources.h"

namespace freecell {

class ConfigManager;
class PreferencesStore;
class ProfileService;

// Everything the model is given from outside. All references must outlive it.
struct ModelContext {
  const ConfigManager& Config;
  PreferencesStore& Preferences;
  std::string DataFolder;  // the private data folder holding the profile files
  const DateSource& Dates;
  RandomSource& Random;
  AnalyticsPort* Analytics = nullptr;
};

// Serves the rules engine through its progression and goal-counter ports.
class GameModel final : public ProgressionPort, public GoalCounterPort {
 public:
  explicit GameModel(ModelContext context);
  ~GameModel() override;
  GameModel(const GameModel&) = delete;
  GameModel& operator=(const GameModel&) = delete;

  // ---- Current game and statistics -------------------------------------
  bool IsWinGame() const { return Board.IsWinGame(); }
  // The live board and the record of the game being played (deal row,
  // result, play clock, final score, completion and tutorial flags).
  BoardState Board;
  std::string IdUser;
  std::string UserName;
  ResultData HighestResult;
  std::int32_t ScoreLeaderboard = 0;
  // The leaderboard rows as shown (the online client fills them in).
  std::vector<LeaderboardData> ListLeaderboardData;
  std::int32_t TotalWinningStreak = 0;
  std::int32_t TotalLosingStreak = 0;
  struct GoalFollowGame GoalFollowGame;
  bool IsDailyChallenge = false;
  bool IsReplayGame = false;
  bool IsNewUser = false;

  // A new game is laid out: goal counters, result and play clock start at 0.
  void RenewGamePlay();
  // Result time, play clock and goal time.
  void UpdateTimePlayUser(float second);
  // Returns the stored streak as it was before this win.
  int UpdateWinStreak() override;
  void ResetWinStreak() override;
  void WinNewGame();
  void LosingGame();
  // The current deal's gain or loss row moves the tier scores.
  void AddGainTierCurrentMap() { ApplyTierRow(Board.CurrentMapData, Board.CurrentMapData.ListTierGain); }
  void AddLossTierCurrentMap() { ApplyTierRow(Board.CurrentMapData, Board.CurrentMapData.ListTierLoss); }
  // The rules engine leaves a won (gain) or unfinished (loss) game: the
  // left deal's row moves the tier scores, the deal counts as played, and an
  // unfinished one ends this run's winning streak.
  void AddGainTierCurrentMap(const MapData& currentMap) override;
  void AddLossTierCurrentMap(const MapData& currentMap) override;
  // Keeps the result when it beats the best one.
  void UpdateHighestResult(std::int32_t finalScore, const ResultData& result);
  void AddScoreLeaderboard(std::int32_t value);
  // The leaderboard score is the best final score of a won game.
  void RaiseScoreLeaderboard(std::int32_t finalScore);
  std::int32_t TotalDealPlayed() const { return totalDealPlayed_; }
  void SetTotalDealPlayed(std::int32_t value);  // also stored under "KEY_TOTALDEALPLAYED"
  void SaveDeal();
  // Experience a won game of the current kind is worth.
  std::int32_t ExpForCurrentGameKind() const;
  // Rank points a won game of the current kind is worth: a daily challenge
  // POINT_DAILY_CHALLENGE parts of an ordinary deal's POINT_RANDOM_DEAL (it
  // pays a trophy besides).
  std::int32_t RankPointsForCurrentGameKind() const;
  static constexpr std::int32_t kRankPointsPerWin = 100;
  // The rank points of the last win, fixed when it was recorded (the next
  // deal may already be dealt when the banner grants them).
  std::int32_t RankPointsOfWin = kRankPointsPerWin;
  // A won game: counted as played (at once, so a win that is never left
  // still counts) and into the statistics.
  void RecordWonGame(std::int32_t finalScore, const ResultData& result);
  // The name sent with scores, kept in the profile.
  void SetUserName(const std::string& name);

  // ---- Experience, levels, tiers and rank -------------------------------
  std::int32_t LevelUser = 1;
  std::int32_t ExpUser = 0;
  std::optional<LevelUserData> CurrentLevelUserData;  // the next level's row
  std::int32_t TierPlayer = 0;
  bool IsLevelUp = false;
  bool IsRankUp = false;

  bool AddExpUser(std::int32_t value);
  void SetCurrentLevelData(const LevelUserData& row) { CurrentLevelUserData = row; }
  void AddLevelUser(std::int32_t value);
  // Looks up the row of the level after LevelUser.
  void RefreshCurrentLevelData();
  bool CanLevelUp(std::int32_t value) const;
  // Recomputes the tier from the tier scores and returns it.
  int CaculatePlayerTier() override;
  int GetTierPlayer() const override { return TierPlayer; }
  int GetLevelUser() const override { return LevelUser; }
  void InitMineRank();
  // The rank gained, if any (at most one per call).
  std::optional<RankData> AddPointRank(std::int32_t value);
  void AddTrophy(std::int32_t value);
  std::int32_t TotalTrophy() const;
  // The player's rank; a default record when none is held.
  MineRankData MineRank() const;

  // ---- Goals --------------------------------------------------------------
  std::vector<GoalPickup>& InitGoalPickup();
  void RenewGoalPickup();
  void AddGoalPickup(const std::vector<std::int32_t>& listGoalId);
  // A new held goal whose id no held goal has; none when the table has no
  // such goal.
  std::optional<GoalPickup> GetRandomGoal();
  void RemoveCompleteGoal();
  int CountGoalCompleted() const override;
  int CheckGoalWhenWinGame() override;
  void CheckGoal(GoalPickup& goal) const;
  std::vector<GoalPickup>& ListGoalPickup();
  // Claims a held goal: removes it and holds a new one in its place, which is
  // returned. The caller grants the claimed goal's bonus.
  struct Claim {
    GoalPickup Claimed;
    std::optional<GoalPickup> Replacement;
  };
  std::optional<Claim> ClaimGoal(std::int32_t idGoal);

  // ---- Themes -------------------------------------------------------------
  std::int32_t IdCardFaceSelected = 0;
  std::int32_t IdBackGroundSelected = 0;
  std::int32_t IdCardBackSelected = 0;
  std::vector<ThemeProfileData> ListCardFacePref;
  std::vector<ThemeProfileData> ListBackGroundPref;
  std::vector<ThemeData> ListThemeReward;

  bool IsCanUnlockCardFace(std::int32_t id);
  bool IsCanUnlockBackGround(std::int32_t id);
  bool SelectCardFace(std::int32_t id);
  bool SelectBackground(std::int32_t id);
  bool SelectCardBack(std::int32_t id);
  void AddThemeForRewardPopup(const ThemeData& theme) { ListThemeReward.push_back(theme); }
  void RenewAllListTheme();
  void ClearThemeRewards() override { ListThemeReward.clear(); }
  int GetIdBackGroundSelected() const override { return IdBackGroundSelected; }

  // ---- Daily challenges ---------------------------------------------------
  std::vector<DataChallengeMonth> ListDataChallengeMonth;  // previous month, current month
  Date DateTimeSelected{};

  // The window from the profile service's year record.
  void LoadDataDailyChallenge();
  // The stored calendar again, as it must be today (a new month or year
  // since it was loaded moves the window), then the window.
  void RefreshDailyChallenge();
  // The day's cell in the window; none when the window lacks the day.
  const DataChallenge* FindChallengeDay(const Date& day) const;
  void SaveDataDailyChallenge();
  // The deal file of a day: "Data/DailyChallenge/" + the calendar's deal for
  // it; none when the calendar has no such day.
  std::optional<std::string> GetDailyChallengeDealPath(const Date& day) const;
  // Writes a changed window month back into the year record.
  void StoreChallengeMonth(const DataChallengeMonth& month);

  // ---- Profile ------------------------------------------------------------
  Date CurrentDateTime{};
  std::optional<freecell::ProfileSync> ProfileSync;

  bool LoadProfileData();
  void ParseProfileDataToModel();
  ProfileData& GetBestProfileData(const freecell::ProfileSync& online);
  freecell::ProfileSync& GetProfileSync();
  freecell::ProfileSync& GetProfileSyncLocal();
  // False only when the write failed (logged); while "ForceDeleteProfile" is
  // set, or before any load, nothing is written and that is no failure.
  // With isSaveDataChallenge the calendar is written too.
  bool SaveProfileUser(bool isSaveDataChallenge);
  // A game ended (won, or left): its progress is written at once, so a crash
  // or a kill later loses none of it. Nothing before a profile is loaded.
  void SaveProfileAfterGame();
  // A change worth keeping but not worth a write now: the deferred saver
  // writes it when its wait runs out, or at pause or quit.
  void SaveProfileLater();
  // Game time for the deferred saver's wait (the frame loop's step).
  void UpdateSaveClock(float gameSeconds);
  // Game seconds left before the deferred save, when one waits.
  std::optional<double> SaveClockRemaining() const;
  // Writes the cached values (level, experience, leaderboard score, date,
  // selections, best result, unlocked themes) into the record.
  void StoreCacheInProfile();
  // The application goes into pause (true) or comes back (false): the profile
  // is written on the way into pause only. Quitting writes it too.
  void OnApplicationPause(bool isPaused);
  // Returns whether the save succeeded.
  bool OnApplicationQuit();
  // Fills what a record read from an empty or damaged file lacks: the first
  // rank, five tier entries, and the held goals.
  void CompleteProfile();
  // The loaded record; a detached empty record before the first load.
  ProfileData& Profile();
  const ProfileData& Profile() const;
  ProfileService* profileService() { return profileService_.get(); }

  SettingData& GetSettingData() override { return Profile().SettingData; }

  // ---- Goal counters, for the rules engine ----------------------------------
  void RenewGoalCounters() override { GoalFollowGame.Reset(); }
  void IncreaseGoalCounter(GoalCounter counter) override;
  float GetGoalCounter(GoalCounter counter) const override;
  void UpdateGoalTimePlayed(float seconds) override { GoalFollowGame.UpdateTimePlayed(seconds); }
  std::vector<GoalOutcome> ListGoalOutcome() const override;

  // ---- Context ------------------------------------------------------------
  const ConfigManager& Config() const { return context_.Config; }
  // The highest level a player can reach.
  std::int32_t LevelCap() const;
  PreferencesStore& Preferences() { return context_.Preferences; }
  const DateSource& Dates() const { return context_.Dates; }
  RandomSource& Random() { return context_.Random; }
  // Where the "rank_up" event goes; none sends nothing.
  void SetAnalytics(AnalyticsPort* analytics) { context_.Analytics = analytics; }

 private:
  void ApplyTierRow(const MapData& map, const std::vector<TierData>& row);
  void RepairLoadedProfile();
  std::int32_t DrawGoalIndex();

  ModelContext context_;
  std::unique_ptr<ProfileService> profileService_;
  ProfileData detachedProfile_;
  std::int32_t totalDealPlayed_ = 0;
  bool isPaused_ = false;
};

}  // namespace freecell
