/*
 * Answers the rules' questions about the player from public fields that a test sets beforehand,
 * and keeps the names of calls in Calls for checking afterwards. Tier, level and goal results stay
 * as the test set them; the win streak and the goal counters change with the calls. The const
 * getters, the goal counter calls and the time played leave no entry in Calls.
 */
#pragma once
// The player model's side of the rules without a profile: tier 1, level 1,
// counters kept in memory, and every bookkeeping call recorded by name.

#include <array>
#include <string>
#include <vector>

#include "core/ports/ProgressionPort.h"

namespace freecell {

class RecordingProgression : public ProgressionPort, public GoalCounterPort {
 public:
  int Tier = 1;
  int Level = 1;
  int WinStreak = 0;
  int IdBackGroundSelected = 0;
  int GoalsCompletedByWin = 0;
  int GoalsCompleted = 0;
  std::vector<GoalOutcome> Goals;
  SettingData Settings;
  std::vector<std::string> Calls;  // "AddGainTierCurrentMap Map_3", "ResetWinStreak", ...

  // Computes nothing: the recalculated tier is whatever the test put in Tier.
  int CaculatePlayerTier() override {
    Calls.push_back("CaculatePlayerTier");
    return Tier;
  }
  int GetTierPlayer() const override { return Tier; }
  int GetLevelUser() const override { return Level; }
  void AddGainTierCurrentMap(const MapData& currentMap) override {
    Calls.push_back("AddGainTierCurrentMap " + currentMap.MapId);
  }
  void AddLossTierCurrentMap(const MapData& currentMap) override {
    Calls.push_back("AddLossTierCurrentMap " + currentMap.MapId);
  }
  int UpdateWinStreak() override {
    Calls.push_back("UpdateWinStreak");
    // Returns the streak before this win: from 0, the first call returns 0 and leaves 1, the
    // second returns 1 and leaves 2.
    return WinStreak++;
  }
  void ResetWinStreak() override {
    Calls.push_back("ResetWinStreak");
    WinStreak = 0;
  }
  void ClearThemeRewards() override { Calls.push_back("ClearThemeRewards"); }
  int GetIdBackGroundSelected() const override { return IdBackGroundSelected; }
  // Hands out a reference, so changes made by the caller show in Settings.
  SettingData& GetSettingData() override { return Settings; }

  // Clears only the counters; GoalTimePlayed keeps its value.
  void RenewGoalCounters() override { counters_.fill(0.0f); }
  void IncreaseGoalCounter(GoalCounter counter) override { counters_[static_cast<int>(counter)] += 1.0f; }
  float GetGoalCounter(GoalCounter counter) const override { return counters_[static_cast<int>(counter)]; }
  // Replaces the time and does not add to it: calls with 10 and then 25 leave 25.
  void UpdateGoalTimePlayed(float seconds) override { GoalTimePlayed = seconds; }
  int CheckGoalWhenWinGame() override {
    Calls.push_back("CheckGoalWhenWinGame");
    return GoalsCompletedByWin;
  }
  int CountGoalCompleted() const override { return GoalsCompleted; }
  std::vector<GoalOutcome> ListGoalOutcome() const override { return Goals; }

  float GoalTimePlayed = 0.0f;

 private:
  // Indexed by the enum's value with no range check, so each GoalCounter must lie between 0 and 3.
  std::array<float, 4> counters_{};
};

}  // namespace freecell
