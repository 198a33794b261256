#pragma once
// The game on an engine: configuration from the data folder, the player's
// profile from the private data folder, the board screen with its popups,
// the first deal of the player's tier, and saving: at once when a game ends,
// on pause and quit, and when the deferred saver's game-time wait runs out.
// SIGHUP and SIGQUIT (see QuitSignals) quit as the window's close does.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ConfigSide.h"
#include "base/Event.h"
#include "core/SettingData.h"
#include "board/BoardGame.h"
#include "engine/scene/Input.h"
#include "services/online/OnlineSettings.h"

namespace freecell {
class ConfigDealTable;
class ConfigManager;
class OnlineProfilePort;
class PreferencesPort;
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
class AdsManager;
class AnalyticsConsent;
class DatabaseHelper;
class DesktopNotificationScheduler;
class DesktopNotifier;
class HouseAdNetwork;
class HttpClient;
class LocalPushManager;
class ReviewGame;
class TrackingLog;
class XdgPageOpener;
}
}  // namespace freecell

namespace freecell::app {

class AppLife;
class AppLifeOnline;
class DesktopDevice;
class FPSDisplay;
class LoadingMenuGate;
class ToolsPanel;
class GameResumer;
class OfflineAds;
class OfflineProfileStore;
class OnlineLeaderboard;
class SavedGameFile;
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
  // The house ads (banner and interstitial); off for --no-ads, for a build
  // without ads, and for the tests, which play on without interstitials.
  bool Ads = false;
  // Where the developer panel's generator writes (empty: the user's documents folder).
  std::filesystem::path DocumentsFolder;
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

  // The whole start at once (the tests, the pictures). The loading screen
  // runs the same steps one at a time (boot/GameBootSteps).
  void Start();
  // ---- Start-up, step by step
  // The device id becomes the player's id (and the default name online).
  const std::string& UseDeviceIdAsUserId();
  void LoadLocalProfile();
  // A saved POTRAIT or LANDSCAPE turns the window at once; the saved setting.
  Orientation ApplySavedOrientation();
  // The orientation manager's screen orientation (1 portrait, 3 landscape).
  int ScreenOrientation();
  // The sign-in and the online profile; without online services the answer
  // is a failure at once. The leaderboard follows a successful merge.
  void LoginAnonymous(std::function<void(bool isSuccess, const std::string& strData)> answer);
  // What the first deal needs that is not loaded yet (the card faces) starts
  // loading in the background.
  void BeginLoadBoard();
  bool IsBoardLoaded() const;
  // The first game starts (dealt and animated).
  void StartBoard();
  bool IsBoardStarted() const { return boardStarted_; }
  PreferencesPort& Preferences();
  // The first interstitial and the banner (after the sign-in's answer).
  void RequestAds();
  // True while nothing sits over the bare board: no popup, no playback of a
  // kept game or of the developer panel's solution, no interstitial ad, no loading screen.
  bool IsBoardBare() const;
  // Developer builds: the panel (F12) and the frame-time overlay (F3); null otherwise.
  ToolsPanel* Tools() const { return tools_.get(); }
  FPSDisplay* FrameTime() const { return fps_.get(); }
  // The developer panel's Delete user: the online record emptied, the
  // preferences dropped, the profile renewed at the next start, and the run
  // ends a second later without saving anything back.
  void DeleteProfileData();
  // Saves the profile and the game in progress (pause and quit); false when
  // the profile's write failed (logged).
  bool Save();
  // The end of the run: Save, then the profile pushed online with a wait of
  // a second or two. It runs loop frames, so only outside the loop (after
  // Run), never from a frame's handler.
  bool SaveBeforeQuit();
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
  // Null when ads are off.
  services::AdsManager* Ads() { return adsManager_.get(); }
  services::HouseAdNetwork* HouseAds() { return houseAds_.get(); }
  services::TrackingLog& Tracking() { return *tracking_; }
  services::LocalPushManager& Reminders() { return *reminders_; }

 private:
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
  // The platform services: ads, analytics, the review page and reminders.
  std::unique_ptr<board::EngineScheduler> servicesScheduler_;
  std::unique_ptr<OfflineAds> ads_;  // when ads are off
  std::unique_ptr<services::AdsManager> adsManager_;
  std::unique_ptr<services::HouseAdNetwork> houseAds_;
  engine::Node* adsCanvas_ = nullptr;
  std::unique_ptr<services::XdgPageOpener> pageOpener_;
  std::unique_ptr<services::ReviewGame> review_;
  std::unique_ptr<services::HttpClient> eventsHttp_;
  std::unique_ptr<services::TrackingLog> tracking_;
  std::unique_ptr<services::AnalyticsConsent> consent_;
  std::unique_ptr<services::DesktopNotifier> notifier_;
  std::unique_ptr<services::DesktopNotificationScheduler> desktopReminders_;
  std::unique_ptr<services::LocalPushManager> reminders_;
  std::unique_ptr<GameModel> model_;
  std::unique_ptr<content::ContentCache> cache_;
  std::unique_ptr<content::ThemeSelection> themes_;
  std::unique_ptr<content::SpriteManager> sprites_;
  std::unique_ptr<board::SoundOutput> sound_;
  std::unique_ptr<DesktopDevice> device_;
  popups::PopupManager* popups_ = nullptr;
  engine::Node* popupCanvas_ = nullptr;
  std::unique_ptr<popups::PopupController> popupRequests_;
  std::unique_ptr<LoadingMenuGate> menuGate_;  // the board's menus, held while loading
  std::unique_ptr<board::BoardGame> board_;
  std::unique_ptr<cinematics::BoardCinematics> cinematics_;
  std::unique_ptr<OfflineProfileStore> offline_;
  // With online services: the client and the scheduler of its waits.
  std::unique_ptr<board::EngineScheduler> onlineScheduler_;
  std::unique_ptr<services::DatabaseHelper> database_;
  std::unique_ptr<OnlineLeaderboard> leaderboard_;
  ScopedSubscription selectItemTheme_;  // the sprites follow the chosen card face
  std::vector<ScopedSubscription> engineEvents_;  // keys, pause and resume
  std::unique_ptr<ProgressionController> progression_;
  std::unique_ptr<SavedGameFile> savedGame_;
  std::unique_ptr<GameResumer> resumer_;
  std::unique_ptr<AppLife> life_;
  std::unique_ptr<AppLifeOnline> onlineLife_;
  std::vector<StepData> savedSteps_;  // the history as last saved
  bool boardStarted_ = false;
  bool profileDeleted_ = false;
  OnlineProfilePort* online_ = nullptr;
  // Made in developer builds only; a release build has no code for them, so
  // they are let go through the deleter they were made with.
  std::unique_ptr<ToolsPanel, void (*)(ToolsPanel*)> tools_{nullptr, nullptr};
  std::unique_ptr<FPSDisplay, void (*)(FPSDisplay*)> fps_{nullptr, nullptr};
  ScopedSubscription frameTick_;  // last: it goes first, before what it calls
};

}  // namespace freecell::app
