/*
 * Builds the world the model tests run in: compact tables, a profile file that can be written and
 * read apart from the model, and a GameModel and ProgressionController wired to recording ports.
 * The tables are filled once, before the first Restart(). Each Restart() makes new stores, model
 * and controller over the same folder and ports, so player state carries over only through files.
 */
#include "ModelTestSupport.h"

#include "config/ConfigManager.h"
#include "model/ProfileJson.h"
#include "persistence/FilePaths.h"
#include "persistence/LocalPersistentService.h"
#include "persistence/PreferenceKeys.h"

namespace freecell::testing {

void FillTables(ConfigManager& config) {
  config.SettingConfig.MaxLevelUser = 10;
  config.LevelUserConfig.ListLevelUserData.clear();
  // Level 1 needs 0 experience, level 5 needs 400 and level 10 needs 900.
  for (std::int32_t level = 1; level <= 10; ++level) {
    config.LevelUserConfig.ListLevelUserData.push_back({level, 100 * (level - 1)});
  }
  config.LevelUserConfig.ExpNewDealAdd = 50;
  config.LevelUserConfig.ExpDailyChallengeAdd = 100;
  config.LevelUserConfig.ExpDailyChallengeOldAdd = 25;
  config.RankConfig.ListRankData = {{0, "Novice", 50}, {1, "Apprentice", 100}, {2, "Legend", 0}};
  config.GoalConfig.MaxGoalCanPick = 3;
  // Tests rely on these rows and their number. Scripted draws count through the free ids, so a
  // seventh goal would shift their results, and goal 4's bonus of 25 is expected as rank progress.
  config.GoalConfig.ListGoal = {
      Goal(1, TypeGoal::WIN_GAME_SECOND, 120, 30), Goal(2, TypeGoal::WIN_GAME_MOVES, 90, 40),
      Goal(3, TypeGoal::USE_UNDO_LESS, 3, 20),     Goal(4, TypeGoal::USE_LIMIT_FREECELL, 5, 25),
      Goal(5, TypeGoal::USE_HINT_LESS, 0, 60),     Goal(6, TypeGoal::WIN_GAME_MOVES, 200, 10)};
  config.ThemeConfig.ListThemeData = {
      Theme(ThemeType::Background, 0, TypeUnlock::NONE, 0),  Theme(ThemeType::Background, 1, TypeUnlock::NONE, 0),
      Theme(ThemeType::Background, 2, TypeUnlock::TROPHY, 1), Theme(ThemeType::Background, 3, TypeUnlock::TROPHY, 3),
      Theme(ThemeType::CardBack, 0, TypeUnlock::NONE, 0),     Theme(ThemeType::CardBack, 1, TypeUnlock::LEVEL, 3),
      Theme(ThemeType::CardFace, 0, TypeUnlock::NONE, 0),     Theme(ThemeType::CardFace, 1, TypeUnlock::LEVEL, 2),
      Theme(ThemeType::CardFace, 2, TypeUnlock::LEVEL, 4)};
}

// Opens the file with a service of its own, so the result is what reached the disk, not what a
// live model holds. The arguments must match those in StoreReturningPlayer().
ProfileData StoredProfile(const std::filesystem::path& folder) {
  LocalPersistentService<ProfileData> file(FilePaths::In(folder, FilePaths::Profile), true, {});
  file.Load();
  return file.Get();
}

void StoreReturningPlayer(ModelWorld& world, const ProfileData& profile) {
  world.Preferences->SetInt(PreferenceKeys::KEY_FIRST_INIT, 1);
  LocalPersistentService<ProfileData> file(FilePaths::In(world.Folder.Path(), FilePaths::Profile), true, {});
  // A fatal assertion needs a void function and leaves only this one; the calling test carries on.
  ASSERT_TRUE(file.SetRaw(JsonService::ToJson(profile)));
}

// Agrees with FillTables(): goals 3, 4 and 6 copy its rows, rank 1 is its Apprentice, and level 5
// is past the levels 2 and 4 that card faces 1 and 2 require.
ProfileData ReturningPlayer() {
  ProfileData p;
  p.TimePlayedGame = 4;
  p.TotalTrophy = 2;
  p.WinStreak = 3;
  p.ScoreLeaderboard = 40;
  p.Level = 5;
  p.Exp = 120;
  // An earlier day than the world's fixed 15 March 2024.
  p.Year = 2024;
  p.Month = 2;
  p.Day = 1;
  p.IdBgSelected = 1;
  p.IdCardFaceSelected = 2;
  p.HighestResult = ResultData{5000, 200.0, 120};
  p.ListIdsBg = {ThemeProfileData(0), ThemeProfileData(1)};
  p.ListIdsCardFace = {ThemeProfileData(0), ThemeProfileData(1), ThemeProfileData(2)};
  p.ListGoalPickup = std::vector<GoalPickup>{{3, StatusGoal::DONE, Goal(3, TypeGoal::USE_UNDO_LESS, 3, 20)},
                                             {4, StatusGoal::DOING, Goal(4, TypeGoal::USE_LIMIT_FREECELL, 5, 25)},
                                             {6, StatusGoal::DOING, Goal(6, TypeGoal::WIN_GAME_MOVES, 200, 10)}};
  p.MineRank = MineRankData{RankData{1, "Apprentice", 100}, 30};
  p.ListTierData = std::vector<TierData>{{1, 0}, {2, 4}, {3, 0}, {4, 0}, {5, 0}};
  return p;
}

// Config refers into ConfigHolder, so the header must declare the holder first.
ModelWorld::ModelWorld() : ConfigHolder(std::make_unique<ConfigManager>()), Config(*ConfigHolder) {
  FillTables(Config);
  Restart();
}

ModelWorld::~ModelWorld() = default;

void ModelWorld::Restart() {
  // The controller refers to the model and the model to the preferences, so they go in that order.
  // References taken from M() or P() before this call dangle afterwards.
  Progression.reset();
  Model.reset();
  Preferences = std::make_unique<PreferencesStore>(Folder.Path());
  Model = std::make_unique<GameModel>(ModelContext{Config, *Preferences, Folder.Path().string(), Dates, Random, &Analytics});
  Progression = std::make_unique<ProgressionController>(*Model, Events, ProgressionController::Ports{Popups, Online});
}

}  // namespace freecell::testing
