#pragma once
// A small world for model tests: a throw-away data folder, preferences, a
// fixed day, scripted random draws, compact tables, and the model with its
// progression requests. Restart() drops the model and its stores and builds
// them again on the same folder, as a new process would.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>


#include "core/ControllerEvents.h"
#include "core/ports/ServicePorts.h"
#include "model/GameModel.h"
#include "model/ModelPorts.h"
#include "model/ProgressionController.h"
#include "model/Sources.h"
#include "persistence/PreferencesStore.h"
#include "support/TempFolder.h"
#include "testing/RecordingOnlinePort.h"
#include "testing/RecordingPopups.h"

namespace freecell::testing {

// Draws the queued offsets in order (each taken modulo the range), then the
// range's first value.
class ScriptedRandom final : public RandomSource {
 public:
  std::deque<std::int32_t> Queue;
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::int32_t offset = 0;
    if (!Queue.empty()) {
      offset = Queue.front();
      Queue.pop_front();
    }
    return minInclusive + offset % (maxExclusive - minInclusive);
  }
};

class RecordingAnalytics final : public AnalyticsPort {
 public:
  struct Entry {
    std::string Name;
    AnalyticsParams Params;
  };
  std::vector<Entry> Events;
  void LogEvent(const std::string& name, const AnalyticsParams& params) override { Events.push_back({name, params}); }
};

inline GoalData Goal(std::int32_t id, TypeGoal type, float threshold, std::int32_t bonus) {
  return GoalData{id, type, ProgressData{threshold}, bonus};
}

inline ThemeData Theme(ThemeType type, std::int32_t id, TypeUnlock unlock, std::int32_t number) {
  return ThemeData{type, id, RequireUnlock{unlock, number}};
}

// Levels 1..9 reachable (cap 10 - 1); level L needs 100 * (L - 1) experience.
// Ranks: Novice (50), Apprentice (100), Legend (last). Three goals held of six.
void FillTables(ConfigManager& config);

class ModelWorld;

// What a later process would read from the profile file of `folder`.
ProfileData StoredProfile(const std::filesystem::path& folder);
// A returning player: the first initialisation ran and the file holds `profile`.
void StoreReturningPlayer(ModelWorld& world, const ProfileData& profile);
// A player with progress in every member: level 5, goals, rank, tiers, themes.
ProfileData ReturningPlayer();

class ModelWorld {
 public:
  TempFolder Folder;
  std::unique_ptr<ConfigManager> ConfigHolder;
  ConfigManager& Config;
  FixedDateSource Dates{Date{2024, 3, 15}};
  ScriptedRandom Random;
  RecordingAnalytics Analytics;
  RecordingOnlinePort Online;
  RecordingPopups Popups;
  ControllerEvents Events;
  std::unique_ptr<PreferencesStore> Preferences;
  std::unique_ptr<GameModel> Model;
  std::unique_ptr<ProgressionController> Progression;

  ModelWorld();
  ~ModelWorld();

  // New stores and model on the same folder, as a new process would make.
  void Restart();

  GameModel& M() { return *Model; }
  ProgressionController& P() { return *Progression; }
};

}  // namespace freecell::testing
