#include "ModelTestSupport.h"

#include "config/ConfigManager.h"

namespace freecell::testing {

void FillTables(ConfigManager& config) {
  config.SettingConfig.MaxLevelUser = 10;
  config.LevelUserConfig.ListLevelUserData.clear();
  for (std::int32_t level = 1; level <= 10; ++level) {
    config.LevelUserConfig.ListLevelUserData.push_back({level, 100 * (level - 1)});
  }
  config.LevelUserConfig.ExpNewDealAdd = 50;
  config.LevelUserConfig.ExpDailyChallengeAdd = 100;
  config.LevelUserConfig.ExpDailyChallengeOldAdd = 25;
  config.RankConfig.ListRankData = {{0, "Novice", 50}, {1, "Apprentice", 100}, {2, "Legend", 0}};
  config.GoalConfig.MaxGoalCanPick = 3;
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

ModelWorld::ModelWorld() : ConfigHolder(std::make_unique<ConfigManager>()), Config(*ConfigHolder) {
  FillTables(Config);
  Restart();
}

ModelWorld::~ModelWorld() = default;

void ModelWorld::Restart() {
  Progression.reset();
  Model.reset();
  Preferences = std::make_unique<PreferencesStore>(Folder.Path());
  Model = std::make_unique<GameModel>(ModelContext{Config, *Preferences, Folder.Path().string(), Dates, Random, &Analytics});
  Progression = std::make_unique<ProgressionController>(*Model, Events, ProgressionController::Ports{Popups, Online});
}

}  // namespace freecell::testing
