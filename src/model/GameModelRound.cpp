// Current game and statistics: the game record, streaks, and the tier rows
// applied when a game is left.
#include <algorithm>

#include "base/Log.h"
#include "config/ConfigManager.h"
#include "model/GameModel.h"
#include "model/ProfileLimits.h"
#include "model/ProfileService.h"
#include "model/TierRules.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/PreferencesStore.h"

namespace freecell {
GameModel::GameModel(ModelContext context) : context_(std::move(context)) {
  totalDealPlayed_ = context_.Preferences.GetInt(PreferenceKeys::KEY_TOTALDEALPLAYED, 0);
}

GameModel::~GameModel() = default;

void GameModel::RenewGamePlay() {
  GoalFollowGame.Reset();
  Board.RenewGamePlay();
}

// GoalFollowGame overwrites its time instead of adding to it, so `second` must be the game's time
// so far, not the step since the last call.
void GameModel::UpdateTimePlayUser(float second) {
  Board.UpdateTimePlayUser(second);
  GoalFollowGame.UpdateTimePlayed(second);
}

// Returns the streak as it stood before this win: with 3 stored, the profile moves to 4 and the
// caller gets 3.
int GameModel::UpdateWinStreak() {
  const int before = Profile().WinStreak;
  Profile().WinStreak = SaturatingAdd(before, 1);
  return before;
}

void GameModel::ResetWinStreak() { Profile().WinStreak = 0; }

void GameModel::WinNewGame() {
  TotalWinningStreak += 1;
  TotalLosingStreak = 0;
}

void GameModel::LosingGame() {
  TotalWinningStreak = 0;
  TotalLosingStreak += 1;
}

void GameModel::ApplyTierRow(const MapData& map, const std::vector<TierData>& row) {
  auto& tiers = Profile().ListTierData;
  if (!tiers) tiers = NewTierList();
  if (row.size() < tiers->size()) {
    Log::Warning("Deal " + std::to_string(map.Level) + " has " + std::to_string(row.size()) +
                 " tier entries; only those are applied");
  }
  AddTierRow(*tiers, row);
  // The player's tier is worked out from the scores, so this has to come after the row is added.
  CaculatePlayerTier();
}

// A won game was counted at its win (RecordWonGame). A daily challenge
// belongs to no tier: leaving it moves no tier score. Leaving ends the game's
// kind; a daily challenge's start sets it again after the leave.
void GameModel::AddGainTierCurrentMap(const MapData& currentMap) {
  if (!IsDailyChallenge) ApplyTierRow(currentMap, currentMap.ListTierGain);
  IsDailyChallenge = false;
  IsReplayGame = false;
  SaveProfileAfterGame();
}

void GameModel::AddLossTierCurrentMap(const MapData& currentMap) {
  if (!IsDailyChallenge) ApplyTierRow(currentMap, currentMap.ListTierLoss);
  LosingGame();
  SetTotalDealPlayed(SaturatingAdd(TotalDealPlayed(), 1));
  // Needs the kind of game, so it runs before the flags are cleared. Tier 0 makes a daily
  // challenge count overall only. A deal left without a move still raises the deal total above,
  // but not the statistics.
  if (Board.MyResult.Moves > 0) Profile().Statistics.RecordLoss(IsDailyChallenge ? 0 : currentMap.LevelTier);
  IsDailyChallenge = false;
  IsReplayGame = false;
  SaveProfileAfterGame();
}

// Must run before AddGainTierCurrentMap, which clears IsDailyChallenge. The rank points are kept
// in RankPointsOfWin for the same reason: they can still be read once the flag is gone.
void GameModel::RecordWonGame(std::int32_t finalScore, const ResultData& result) {
  SetTotalDealPlayed(SaturatingAdd(TotalDealPlayed(), 1));
  Profile().Statistics.RecordWin(IsDailyChallenge ? 0 : Board.CurrentMapData.LevelTier, result.Time, result.Moves,
                                 finalScore);
  RankPointsOfWin = RankPointsForCurrentGameKind();
}

std::int32_t GameModel::RankPointsForCurrentGameKind() const {
  if (!IsDailyChallenge) return kRankPointsPerWin;
  // Multiplying first means the integer division truncates only once. With illustrative values 10,
  // 3 and 2 this gives 15, while 3 / 2 taken first would give 10.
  return kRankPointsPerWin * FeatureGame::POINT_DAILY_CHALLENGE / FeatureGame::POINT_RANDOM_DEAL;
}

// Written to the profile at once because StoreCacheInProfile doesn't copy the name.
void GameModel::SetUserName(const std::string& name) {
  UserName = name;
  Profile().UserName = name;
}

void GameModel::UpdateHighestResult(std::int32_t finalScore, const ResultData& result) {
  // An equal score keeps the earlier result.
  if (finalScore <= HighestResult.PlayScore) return;
  HighestResult = result;
  // Set after the copy, so the comparison above works on the final score whatever PlayScore
  // `result` carried.
  HighestResult.PlayScore = finalScore;
}

void GameModel::AddScoreLeaderboard(std::int32_t value) { ScoreLeaderboard = SaturatingAdd(ScoreLeaderboard, value); }

void GameModel::RaiseScoreLeaderboard(std::int32_t finalScore) {
  if (finalScore > ScoreLeaderboard) ScoreLeaderboard = finalScore;
}

// The total lives in the preferences, not the profile, and is written on each change without
// waiting for a profile save.
void GameModel::SetTotalDealPlayed(std::int32_t value) {
  totalDealPlayed_ = value;
  SaveDeal();
}

void GameModel::SaveDeal() { context_.Preferences.SetInt(PreferenceKeys::KEY_TOTALDEALPLAYED, totalDealPlayed_); }

std::int32_t GameModel::ExpForCurrentGameKind() const {
  if (!IsDailyChallenge) return Config().LevelUserConfig.ExpNewDealAdd;
  // For a daily challenge, IsReplayGame selects the separate experience value; a replayed ordinary
  // deal earns the same as a new one.
  return IsReplayGame ? Config().LevelUserConfig.ExpDailyChallengeOldAdd : Config().LevelUserConfig.ExpDailyChallengeAdd;
}

}  // namespace freecell
