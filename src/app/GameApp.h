#pragma once
// The game on an engine: configuration from the data folder, the player's
// profile from the private data folder, the board screen with its popups,
// the first deal of the player's tier, and saving: at once when a game ends,
// on pause and quit, and when the deferred saver's game-time wait runs out.
// SIGHUP and SIGQUIT (see QuitSignals) quit as the window's close does.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ConfigSide.h"
#include "base/Event.h"
#include "board/BoardGame.h"
#include "engine/scene/Input.h"
#include "services/online/OnlineSettings.h"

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
class ThemeSelection;
class SpriteManager;
}  // namespace content
namespace popups {
class PopupController;
class PopupManager;
}
namespace cinematics {
class BoardCinematics;
}
namespace services {
class DatabaseHelper;
}
}  // namespace freecell

namespace freecell::app {

class AppLife;
class GameResumer;
class LogAnalytics;
class OfflineAds;
class OfflineProfileStore;
class SavedGameFile;
class OfflineReview;
class StoredPreferences;

struct GameAppOptions {
  std::filesystem::path DataFolder;     // the tables and deal files shipped with the game
  std::filesystem::path PrivateFolder;  // profile, preferences
  std::uint32_t RandomSeed = 0;         // 0: a random seed
  // The online services; none: the game plays offline (the tests).
  std::optional<services::OnlineSettings> Online;
  // The win cinematic every win plays (-1 a random one); unset: the
  // developer preference kDevCinematicIndexKey, else random.
  std::optional<int> CinematicIndex;
};

// The developer setting that picks the win cinematic (an integer in the
// preferences file, -1 or absent for a random one each win).
inline constexpr const char* kDevCinematicIndexKey = "DevCinematicIndex";

class GameApp {
 public:
  GameApp(engine::Engine& engine, const GameAppOptions& options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  void Start();
  // Saves the profile and the game in progress (pause and quit); false when
  // the profile's write failed (logged).
  bool Save();
  // The game in progress to the private folder (none left: the file goes).
  void SaveGameInProgress();
  AppLife& Life() { return *life_; }
  GameResumer& Resumer() { return *resumer_; }
  // Saves and ends the engine's run (the exit popup's EXIT).
  void Quit();
  board::BoardGame& Board() { return *board_; }
  GameModel& Model() { return *model_; }
  popups::PopupManager& Popups() { return *popups_; }
  popups::PopupController& PopupRequests() { return *popupRequests_; }
  ProgressionController& Progression() { return *progression_; }
  cinematics::BoardCinematics& Cinematics() { return *cinematics_; }
  content::ContentCache& Cache() { return *cache_; }

 private:
  class DesktopDevice;
  // Ctrl+Z undo, H hint, N new deal, F11 fullscreen.
  void OnDesktopKey(engine::Key key);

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
  std::unique_ptr<content::ThemeSelection> themes_;
  std::unique_ptr<content::SpriteManager> sprites_;
  std::unique_ptr<board::SoundOutput> sound_;
  std::unique_ptr<DesktopDevice> device_;
  popups::PopupManager* popups_ = nullptr;
  engine::Node* popupCanvas_ = nullptr;
  std::unique_ptr<popups::PopupController> popupRequests_;
  std::unique_ptr<board::BoardGame> board_;
  std::unique_ptr<cinematics::BoardCinematics> cinematics_;
  std::unique_ptr<OfflineProfileStore> offline_;
  // With online services: the client and the scheduler of its waits.
  std::unique_ptr<board::EngineScheduler> onlineScheduler_;
  std::unique_ptr<services::DatabaseHelper> database_;
  ScopedSubscription selectItemTheme_;  // the sprites follow the chosen card face
  std::vector<ScopedSubscription> engineEvents_;  // keys, pause and resume
  std::unique_ptr<ProgressionController> progression_;
  std::unique_ptr<SavedGameFile> savedGame_;
  std::unique_ptr<GameResumer> resumer_;
  std::unique_ptr<AppLife> life_;
  std::vector<StepData> savedSteps_;  // the history as last saved
  ScopedSubscription frameTick_;  // last: it goes first, before what it calls
};

}  // namespace freecell::app
