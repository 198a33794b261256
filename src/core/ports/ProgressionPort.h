#pragma once
// What the rules ask of the player model: tiers, streaks and level for the
// deal choice and analytics, the settings, and the per-game goal counters.
// The game model implements both; src/testing has a recording version.

#include <vector>

#include "config/MapData.h"
#include "core/SettingData.h"

namespace freecell {

class ProgressionPort {
 public:
  virtual ~ProgressionPort() = default;
  virtual int CaculatePlayerTier() = 0;  // recomputes the tier and returns it
  virtual int GetTierPlayer() const = 0;
  virtual int GetLevelUser() const = 0;
  // Leaving a game: the left deal's row moves the player's tier totals.
  virtual void AddGainTierCurrentMap(const MapData& currentMap) = 0;
  virtual void AddLossTierCurrentMap(const MapData& currentMap) = 0;
  virtual int UpdateWinStreak() = 0;  // returns the streak before the win
  virtual void ResetWinStreak() = 0;
  virtual void ClearThemeRewards() = 0;  // a win starts a new list of theme rewards
  virtual int GetIdBackGroundSelected() const = 0;
  virtual SettingData& GetSettingData() = 0;
};

enum class GoalCounter { Moves, FreeCellUsed, TimeUndoUsed, TimeHintUsed };

struct GoalOutcome {
  int Id = 0;
  bool IsDone = false;
};

// The per-game goal counters (GoalFollowGame) and the goal judgement at a win.
class GoalCounterPort {
 public:
  virtual ~GoalCounterPort() = default;
  virtual void RenewGoalCounters() = 0;
  virtual void IncreaseGoalCounter(GoalCounter counter) = 0;
  virtual float GetGoalCounter(GoalCounter counter) const = 0;
  virtual void UpdateGoalTimePlayed(float seconds) = 0;
  virtual int CheckGoalWhenWinGame() = 0;  // goals completed by this win
  virtual int CountGoalCompleted() const = 0;
  virtual std::vector<GoalOutcome> ListGoalOutcome() const = 0;  // the profile's goals in order
};

}  // namespace freecell
