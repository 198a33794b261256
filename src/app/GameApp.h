#pragma once
// The game on an engine: configuration from the data folder, the player's
// profile from the private data folder, the board screen with its popups,
// the first deal of the player's tier, and saving on pause and quit.
#include <filesystem>
#include <memory>
#include <string>

#include "app/ConfigSide.h"
#include "base/Event.h"
#include "board/BoardGame.h"

namespace freecell {
class ConfigDealTable;
class ConfigManager;
class GameModel;
class PreferencesStore;
class ProgressionController;
class ResourceFolder;
class StdRandomSource;
class SystemDateSource;
namespace content {
class ContentCache;
class SelectedThemes;
class SpriteManager;
}  // namespace content
namespace popups {
class PopupController;
class PopupManager;
}
}  // namespace freecell

namespace freecell::app {

class LogAnalytics;
class OfflineAds;
class OfflineProfileStore;
class OfflineReview;
class StoredPreferences;

struct GameAppOptions {
  std::filesystem::path DataFolder;     // the tables and deal files shipped with the game
  std::filesystem::path PrivateFolder;  // profile, preferences
  std::uint32_t RandomSeed = 0;         // 0: a random seed
};

class GameApp {
 public:
  GameApp(engine::Engine& engine, const GameAppOptions& options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  void Start();
  // Saves the profile (pause and quit).
  void Save();
  // Saves and ends the engine's run (the exit popup's EXIT).
  void Quit();
  board::BoardGame& Board() { return *board_; }
  GameModel& Model() { return *model_; }
  popups::PopupManager& Popups() { return *popups_; }
  popups::PopupController& PopupRequests() { return *popupRequests_; }
  ProgressionController& Progression() { return *progression_; }

 private:
  class DesktopDevice;

  engine::Engine& engine_;
  ConfigPtr config_;
  std::unique_ptr<ResourceFolder> texts_;
  std::unique_ptr<ConfigDealTable> deals_;
  // The one preferences store: the model, the rules and the app share it.
  std::unique_ptr<PreferencesStore> preferences_;
  std::unique_ptr<StoredPreferences> preferencesPort_;
  std::unique_ptr<SystemDateSource> dates_;
  std::unique_ptr<StdRandomSource> random_;
  std::unique_ptr<OfflineAds> ads_;
  std::unique_ptr<OfflineReview> review_;
  std::unique_ptr<LogAnalytics> analytics_;
  std::unique_ptr<GameModel> model_;
  std::unique_ptr<content::ContentCache> cache_;
  std::unique_ptr<content::SelectedThemes> themes_;
  std::unique_ptr<content::SpriteManager> sprites_;
  std::unique_ptr<board::SoundOutput> sound_;
  std::unique_ptr<DesktopDevice> device_;
  popups::PopupManager* popups_ = nullptr;
  engine::Node* popupCanvas_ = nullptr;
  std::unique_ptr<popups::PopupController> popupRequests_;
  std::unique_ptr<board::BoardGame> board_;
  std::unique_ptr<OfflineProfileStore> online_;
  ScopedSubscription selectItemTheme_;  // the sprites follow the chosen card face
  std::unique_ptr<ProgressionController> progression_;
};

}  // namespace freecell::app
