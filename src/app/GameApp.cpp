#include "app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "app/AppLife.h"
#include "app/AppLifeOnline.h"
#include "app/DesktopDevice.h"
#include "app/boot/BootGame.h"
#include "app/boot/LoadingMenuGate.h"
#ifdef FREECELL_DEVELOPER
#include "app/devtools/FPSDisplay.h"
#include "app/devtools/ToolsPanel.h"
#endif
#include "app/OnlineLeaderboard.h"
#include "app/QuitSignals.h"
#include "app/resume/GameResumer.h"
#include "app/resume/SavedGameFile.h"
#include "app/StoredPreferences.h"
#include "app/offline/OfflineAds.h"
#include "app/offline/OfflineProfileStore.h"
#include "base/Log.h"
#include "base/PrivateFolder.h"
#include "board/EngineScheduler.h"
#include "board/sound/EngineSoundOutput.h"
#include "cinematics/BoardCinematics.h"
#include "config/MapConfigManager.h"
#include "config/RandomSource.h"
#include "config/ResourceFolder.h"
#include "config/SettingConfigManager.h"
#include "content/ContentCache.h"
#include "content/ContentProviders.h"
#include "content/SpriteManager.h"
#include "content/ThemeSelection.h"
#include "core/ConfigDealTable.h"
#include "engine/platform/Display.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Scene.h"
#include "model/GameModel.h"
#include "model/ModelPorts.h"
#include "model/ProgressionController.h"
#include "model/Sources.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/PreferencesStore.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupManager.h"
#include "popups/theme/PlayerThemes.h"
#include "services/ads/AdsManager.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/analytics/AnalyticsConsent.h"
#include "services/analytics/TrackingLog.h"
#include "services/notifications/DesktopNotificationScheduler.h"
#include "services/notifications/LocalPushManager.h"
#include "services/online/DatabaseHelper.h"
#include "services/online/PlainName.h"
#include "services/review/ReviewGame.h"
#include "ui/GameSkin.h"

namespace freecell::app {

namespace {
constexpr const char* kAppId = "freecell.desktop";

services::HouseAdTable ReadHouseAds(const std::filesystem::path& dataFolder) {
  std::ifstream in(dataFolder / "Config" / services::HouseAdTable::kFileName);
  if (!in) {
    Log::Warning("No house-ad table in " + dataFolder.string() + "/Config: no ad will load");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return services::HouseAdTable::Parse(text.str());
}

// Developer shortcuts (the goal popup's 0 key, the panel, the frame-time
// overlay) come with -DFREECELL_DEVELOPER=ON.
#ifdef FREECELL_DEVELOPER
constexpr bool kDeveloperBuild = true;

// Where the developer tools write: the user's documents folder.
std::filesystem::path DocumentsFolder() {
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr && *home != '\0' ? home : ".") / "Documents";
}
#else
constexpr bool kDeveloperBuild = false;
#endif
}  // namespace

GameApp::GameApp(engine::Engine& engine, const GameAppOptions& options) : engine_(engine) {
  config_ = LoadConfig(options.DataFolder);
  texts_ = std::make_unique<ResourceFolder>(options.DataFolder);
  deals_ = std::make_unique<ConfigDealTable>(MapsOf(*config_));
  // Private to the player, as the platform's own data folder is (this
  // matters for a fallback folder, which the game creates itself).
  if (std::string error; !CreatePrivateFolder(options.PrivateFolder, &error)) {
    Log::Error("Cannot create the private data folder " + error + "; the profile cannot be saved");
  }
  preferences_ = std::make_unique<PreferencesStore>(options.PrivateFolder);
  preferencesPort_ = std::make_unique<StoredPreferences>(*preferences_);
  dates_ = std::make_unique<SystemDateSource>();
  random_ = options.RandomSeed != 0 ? std::make_unique<StdRandomSource>(options.RandomSeed)
                                    : std::make_unique<StdRandomSource>();
  servicesScheduler_ = std::make_unique<board::EngineScheduler>(engine_.Loop());
  // Analytics: to our server once signed in (when online), and to the attribution file.
  services::TrackingLog::Setup tracking;
  tracking.PrivateFolder = options.PrivateFolder;
  tracking.AppId = kAppId;
  tracking.Enabled = services::AnalyticsConsent::Stored(*preferencesPort_);
  if (options.Online) {
    eventsHttp_ = std::make_unique<services::HttpClient>(
        services::HttpTimeouts{options.Online->ConnectTimeoutMs, options.Online->TotalTimeoutMs},
        [this](std::function<void()> call) { engine_.Delays().Post(std::move(call)); });
    tracking.Http = eventsHttp_.get();
    tracking.Scheduler = servicesScheduler_.get();
    tracking.Server.EventsUrl = options.Online->EventsBase + "/v1/events";
    tracking.Server.FreshToken = [this](services::ServerEventSink::TokenUse use) {
      if (database_) {
        database_->FreshIdToken(std::move(use));
      } else {
        use("");
      }
    };
    tracking.Server.RefreshToken = [this](services::ServerEventSink::TokenUse use) {
      if (database_) {
        database_->RefreshIdToken(std::move(use));
      } else {
        use("");
      }
    };
  }
  tracking_ = std::make_unique<services::TrackingLog>(std::move(tracking));
  consent_ = std::make_unique<services::AnalyticsConsent>(*preferencesPort_, *tracking_);
  AnalyticsPort* analytics = tracking_.get();
  // Ads: the house network once the screen exists (below); none with ads off.
  AdsPort* adsPort = nullptr;
  popups::BannerAdsPort* bannerPort = nullptr;
  if (options.Ads) {
    services::AdsManager::Setup adsSetup;
    adsSetup.Scheduler = servicesScheduler_.get();
    adsSetup.Analytics = analytics;
    adsSetup.InterstitialId = "house-interstitial";
    adsSetup.BannerId = "house-banner";
    adsManager_ = std::make_unique<services::AdsManager>(std::move(adsSetup));
    adsPort = adsManager_.get();
    bannerPort = adsManager_.get();
  } else {
    ads_ = std::make_unique<OfflineAds>();
    adsPort = ads_.get();
    bannerPort = ads_.get();
  }
  pageOpener_ = std::make_unique<services::XdgPageOpener>();
  review_ = std::make_unique<services::ReviewGame>(*servicesScheduler_, *pageOpener_,
                                                   services::ReviewGame::StorePageFromBuild());
  // Reminders: shown on the desktop over the session bus (not headless: the
  // tests and screenshots must not reach a real desktop).
  if (!engine_.Headless()) {
    notifier_ = std::make_unique<services::DesktopNotifier>("freecell");
    desktopReminders_ = std::make_unique<services::DesktopNotificationScheduler>(options.PrivateFolder, *notifier_);
    services::LocalNotification::SetScheduler(desktopReminders_.get());
  }
  services::LocalPushManager::Setup reminderSetup;
  reminderSetup.Scheduler = servicesScheduler_.get();
  reminderSetup.Preferences = preferencesPort_.get();
  reminders_ = std::make_unique<services::LocalPushManager>(std::move(reminderSetup));
  model_ = std::make_unique<GameModel>(ModelContext{*config_, *preferences_, options.PrivateFolder.string(),
                                                    *dates_, *random_, analytics});

  cache_ = std::make_unique<content::ContentCache>(content::ContentCache::DefaultRoot());
  content::RegisterContentProviders(engine_.GetResources(), *cache_);
  // The pictures follow the player's choice as the model holds it.
  themes_ = std::make_unique<popups::PlayerThemes>(*model_);
  sprites_ = std::make_unique<content::SpriteManager>(engine_.GetResources(), *themes_);
  content::ContentCache* cache = cache_.get();
  // Sounds not cached yet are synthesised, which takes longer than the whole
  // loading screen would wait: the bank is read behind it.
  sound_ = std::make_unique<board::EngineSoundOutput>(
      engine_.GetAudio(), [cache](TypeSound type) { return cache->SoundWav(type); },
      [this](std::function<void()> call) { engine_.Delays().Post(std::move(call)); });

  // The popups draw over the board: their canvas comes after the board's.
  board::BoardGameSetup setup;
  setup.Engine = &engine_;
  setup.Tuning = &TuningOf(*config_);
  setup.Sprites = sprites_.get();
  setup.Deals = deals_.get();
  setup.Texts = texts_.get();
  setup.Board = &model_->Board;
  setup.Progression = model_.get();
  setup.Goals = model_.get();
  setup.Ads = adsPort;
  setup.Analytics = analytics;
  setup.Preferences = preferencesPort_.get();
  setup.Sound = sound_.get();
  if (!engine_.Headless() && engine_.GetDisplay() != nullptr) {
    engine::Display& display = *engine_.GetDisplay();
    DesktopDevice::Window window;
    window.Width = [&display] { return display.WindowWidth(); };
    window.Height = [&display] { return display.WindowHeight(); };
    window.Resize = [&display](int width, int height) { display.SetWindowSize(width, height); };
#ifdef __EMSCRIPTEN__
    window.TurnsWithScreen = false;  // the viewport is the phone's, turned by its holder
#endif
    device_ = std::make_unique<DesktopDevice>(std::move(window));
    setup.Device = device_.get();
  }
  setup.RandomSeed = options.RandomSeed != 0 ? options.RandomSeed : std::random_device{}();
  // The controller's popup requests are the rules' and the model's popup
  // port; the manager's node joins the popup canvas, which is added after
  // the board's so popups draw on top.
  auto popupNode = std::make_unique<engine::Node>("PopupManager");
  popups_ = &popupNode->Add<popups::PopupManager>();
  popupRequests_ = std::make_unique<popups::PopupController>(*popups_, *analytics);
  setup.Popups = popupRequests_.get();
  auto loading = [] {
    const BootGame* boot = BootGame::Instance();
    return boot != nullptr && boot->IsShown();
  };
  menuGate_ = std::make_unique<LoadingMenuGate>(*popupRequests_, loading);
  // Over the interstitial the back key is the ad's alone (its close, once that works).
  popups_->SetBackKeyHeld([this, loading] { return loading() || (adsManager_ && adsManager_->IsInterstitialShowing()); });
  setup.Menus = menuGate_.get();
  board_ = std::make_unique<board::BoardGame>(setup);
  cinematics::BoardCinematicsSetup cinematicSetup;
  GameModel* model = model_.get();
  cinematicSetup.WinStreak = [model] { return model->Profile().WinStreak; };
  cinematicSetup.RandomSeed = setup.RandomSeed;
  cinematicSetup.TestIndex = options.CinematicIndex.value_or(preferences_->GetInt(kDevCinematicIndexKey, -1));
  cinematics_ = std::make_unique<cinematics::BoardCinematics>(*board_, cinematicSetup);
  content::SpriteManager* sprites = sprites_.get();
  selectItemTheme_ = ScopedSubscription(board_->Controller().OnSelectItemTheme,
                                        [sprites](int id, ThemeType type) { sprites->OnSelectItemTheme(id, type); });

  OnlineProfilePort* online = nullptr;
  if (options.Online) {
    onlineScheduler_ = std::make_unique<board::EngineScheduler>(engine_.Loop());
    services::DatabaseHelper::Setup onlineSetup;
    onlineSetup.Settings = *options.Online;
    onlineSetup.PrivateFolder = options.PrivateFolder;
    onlineSetup.Scheduler = onlineScheduler_.get();
    onlineSetup.Post = [this](std::function<void()> call) { engine_.Delays().Post(std::move(call)); };
    onlineSetup.DeviceReachable = [this] { return engine_.Device().IsNetworkReachable(); };
    database_ = std::make_unique<services::DatabaseHelper>(*model_, std::move(onlineSetup));
    online = database_.get();
  } else {
    offline_ = std::make_unique<OfflineProfileStore>();
    online = offline_.get();
  }
  online_ = online;
  progression_ = std::make_unique<ProgressionController>(
      *model_, board_->Controller(), ProgressionController::Ports{*popupRequests_, *online});

  popupCanvas_ = engine_.GetScene().AddCanvas("Popups");
  popupCanvas_->AddChild(std::move(popupNode));
  if (adsManager_) {
    // The ads draw over everything, the popups included.
    adsCanvas_ = engine_.GetScene().AddCanvas("Ads");
    houseAds_ = std::make_unique<services::HouseAdNetwork>(adsCanvas_, ui::GameSkin(sprites_.get()), *servicesScheduler_,
                                                           ReadHouseAds(options.DataFolder));
    houseAds_->OnFeatureChosen = [this](const std::string& feature) {
      if (feature == "DailyDeal") {
        popupRequests_->RequestShowPopupPlay();
      } else {
        popupRequests_->RequestShowPopupTheme();
      }
    };
    adsManager_->Attach(*houseAds_, [this] { return engine_.GetScene().Screen().IsPortrait(); },
                        &board_->Controller().OnOrientationChange);
    adsManager_->Start();
  }
  popups::PopupContext context =
      popups::PopupContext::ForBoard(*board_, *model_, *progression_, *popupRequests_, sprites_.get());
  context.DeveloperTools = kDeveloperBuild;
  context.Banner = bannerPort;
  context.BannerHeight = [bannerPort] { return bannerPort->GetHeightBanner(); };
  context.Review = review_.get();
  context.Privacy = consent_.get();
  context.Quit = [this] { Quit(); };
  if (database_) {
    leaderboard_ = std::make_unique<OnlineLeaderboard>(*database_, *model_);
    context.Leaderboard = leaderboard_.get();
  }
  popups_->Build(context);
  popups_->AttachBlockPannel(board_->Controller().OnBlockPannel);
  savedGame_ = std::make_unique<SavedGameFile>(options.PrivateFolder);
  resumer_ = std::make_unique<GameResumer>(board_->Controller(), *deals_);
  board_->Controller().ResumeFirstGame = [this] {
    std::optional<SavedGame> game = savedGame_->Read();
    if (!game) return false;
    resumer_->Begin(*game);
    if (game->DailyChallengeDay) progression_->RequestResumeDailyChallenge(*game->DailyChallengeDay);
    return true;
  };
  board_->Screen().OnBoardReady = [this] {
    progression_->RequestCheckGoalCompleted();
    SaveGameInProgress();  // a new deal leaves nothing to resume
  };
  board_->Screen().OnClickGoal = [this] { popupRequests_->RequestShowPopupGoal(); };
#ifdef FREECELL_DEVELOPER
  fps_ = {new FPSDisplay(engine_), [](FPSDisplay* fps) { delete fps; }};
  ToolsPanelSetup tools;
  tools.Engine = &engine_;
  tools.Controller = &board_->Controller();
  tools.Model = model_.get();
  tools.Progression = progression_.get();
  tools.Sprites = sprites_.get();
  tools.DocumentsFolder = (options.DocumentsFolder.empty() ? DocumentsFolder() : options.DocumentsFolder).string();
  tools.DeleteUser = [this] { DeleteProfileData(); };
  tools.StopHints = [this] { board_->Hints().StopAllHint(); };
  tools.SwitchOrientation = [this](Orientation o) {
    board_->Orientations().RequestSwitchOrientation(o, [this](Orientation s) { model_->GetSettingData().ChangeOrientation(s); });
  };
  tools_ = {new ToolsPanel(std::move(tools)), [](ToolsPanel* panel) { delete panel; }};
#endif
  if (database_) onlineLife_ = std::make_unique<AppLifeOnline>(*progression_, *database_, engine_.Loop());
  life_ = std::make_unique<AppLife>(
      engine_.GetInput(), *model_, board_->Screen(), [this] { SaveGameInProgress(); },
      [this] {
        if (onlineLife_) onlineLife_->Push();
      });
  // Reminders are set when the game goes to the background and cancelled when it returns.
  engineEvents_.emplace_back(engine_.GetInput().OnApp, [this](engine::AppEvent event) {
    if (event == engine::AppEvent::Pause || event == engine::AppEvent::FocusLost) reminders_->OnApplicationPause(true);
    if (event == engine::AppEvent::Resume || event == engine::AppEvent::FocusGained) {
      reminders_->OnApplicationPause(false);
    }
  });
  // The engine outlives the game: these let go with it.
  engineEvents_.emplace_back(engine_.GetInput().OnKey, [this](engine::Key key) { OnDesktopKey(key); });
  engineEvents_.emplace_back(engine_.GetInput().OnKey, [this](engine::Key key) {
    if (key != engine::Key::Rotate || device_ == nullptr) return;
    SettingData& settings = model_->GetSettingData();
    if (settings.Orientation == Orientation::AUTO) {
      device_->Turn();  // the poll follows the window
      return;
    }
    const Orientation next = settings.Orientation == Orientation::LANDSCAPE ? Orientation::POTRAIT
                                                                            : Orientation::LANDSCAPE;
    board_->Orientations().RequestSwitchOrientation(next, [&settings](Orientation o) { settings.ChangeOrientation(o); });
  });
  // Cheap checks that draw nothing: every frame, and while the board is idle
  // (no frames) each time the loop wakes.
  auto lookAround = [this] {
    if (desktopReminders_) {
      desktopReminders_->Update(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
    }
    if (const int signal = QuitSignals::Take()) {
      Log::Info("Signal " + std::to_string(signal) + " asks the game to quit; the profile is saved first");
      engine_.Quit();
    }
  };
  frameTick_ = ScopedSubscription(engine_.Loop().OnUpdate, [this, lookAround](float gameSeconds) {
    engine::FrameLoop& loop = engine_.Loop();
    // The deferred saver waits in game time, which stands still while paused.
    model_->UpdateSaveClock(gameSeconds);
    if (const std::optional<double> left = model_->SaveClockRemaining()) {
      loop.RequestFrameAfter(static_cast<float>(*left));
    }
    // Each kept move goes when the one before has landed: every frame until done.
    resumer_->Tick(gameSeconds);
    if (resumer_->IsResuming()) loop.RequestFrame();
    // After each move has been made (a tap counts its move before it runs).
    if (!resumer_->IsResuming() && board_->Controller().Tools().ListStepData() != savedSteps_) SaveGameInProgress();
    lookAround();
  });
  // An idle board runs no frames; the signals and reminders are still looked at.
  engineEvents_.emplace_back(engine_.OnIdleWake, lookAround);
}

GameApp::~GameApp() {
  // Whatever listens to the controller goes before it: the popups first;
  // the card views listen to the sprites, so the board goes before them.
  tools_.reset();
  fps_.reset();
  engineEvents_.clear();
  life_.reset();
  onlineLife_.reset();
  // The ads' views live on their canvas: they go first. The manager itself
  // stays until the board (whose rules hold it as their ads port) has gone.
  if (adsManager_) adsManager_->Detach();
  houseAds_.reset();
  if (adsCanvas_ != nullptr) adsCanvas_->Destroy();
  services::LocalNotification::SetScheduler(nullptr);
  if (popupCanvas_ != nullptr) popupCanvas_->Destroy();
  progression_.reset();
  leaderboard_.reset();
  database_.reset();
  selectItemTheme_.Reset();
  cinematics_.reset();
  board_.reset();
  sprites_.reset();
}

void GameApp::Start() {
  if (database_) UseDeviceIdAsUserId();
  LoadLocalProfile();
  LoginAnonymous([this](bool isSuccess, const std::string& text) {
    RequestAds();  // once the login answers (at once offline: the house ads need no sign-in)
    progression_->OnOnlineProfileRead(isSuccess, text, [] { Log::Info("Load profile data done"); });
  });
  BeginLoadBoard();
  StartBoard();
}

const std::string& GameApp::UseDeviceIdAsUserId() {
  model_->IdUser = engine_.Device().UniqueId();
  if (database_ && model_->UserName.empty()) model_->UserName = services::DefaultName(model_->IdUser);
  return model_->IdUser;
}

void GameApp::LoadLocalProfile() {
  progression_->GetProfileSynceLocal();
  // Both read the player's choices, so they start once the profile is in.
  tracking_->Start();
  reminders_->Start();
}

Orientation GameApp::ApplySavedOrientation() {
  const Orientation saved = model_->GetSettingData().Orientation;
  // Without a device (headless) the screen cannot turn; the board keeps the
  // screen's shape, as its own start does.
  board::OrientationDetectManager& orientations = board_->Orientations();
  if (orientations.HasDevice()) {
    orientations.CheckRotationWithProfile([this](Orientation o) { model_->GetSettingData().ChangeOrientation(o); });
  }
  return saved;
}

int GameApp::ScreenOrientation() { return board_->Orientations().CurrentOrientation(); }

void GameApp::LoginAnonymous(std::function<void(bool, const std::string&)> answer) {
  if (!database_) {
    answer(false, "");
    return;
  }
  // Not waited for: the board plays on the local profile meanwhile, and
  // without an answer (no server) it simply stays on it.
  database_->LoginAnonymous(model_->IdUser, [this, answer = std::move(answer)](bool isSuccess, const std::string& text) {
    answer(isSuccess, text);
    database_->LoadBestScore({});
  });
}

void GameApp::BeginLoadBoard() {
  board_->Controller().IdCardBackSelected = model_->IdCardBackSelected;
  sprites_->LoadAtlastCardFace();
}

bool GameApp::IsBoardLoaded() const { return !sprites_->HasPendingLoads(); }

void GameApp::StartBoard() {
  if (boardStarted_) return;
  boardStarted_ = true;
  board_->Start();
}

PreferencesPort& GameApp::Preferences() { return *preferencesPort_; }

void GameApp::RequestAds() {
  if (adsManager_) {
    adsManager_->RequestAds();
  } else if (ads_) {
    ads_->RequestAds();
  }
}

bool GameApp::IsBoardBare() const {
  if (popups_->TotalPopupOnStack() > 0 || resumer_->IsResuming()) return false;
  if (adsManager_ && adsManager_->IsInterstitialShowing()) return false;
#ifdef FREECELL_DEVELOPER
  if (tools_ && (tools_->IsShown() || tools_->IsPlayingSolution())) return false;
#endif
  const BootGame* boot = BootGame::Instance();
  return boot == nullptr || !boot->IsShown();
}

void GameApp::DeleteProfileData() {
  online_->PostUserProfile(model_->IdUser, "");
  savedGame_->Remove();
  preferences_->DeleteAll();
  // Read by the next profile load, which starts the player afresh (keeping
  // the old record beside the new one, as the model does for every deletion).
  preferences_->SetInt(std::string(PreferenceKeys::ForceDeleteProfile), 1);
  preferences_->Save();
  profileDeleted_ = true;
  Log::Info("Done Delete");
  engine_.Delays().DelayAction(1.0f, [this] { engine_.Quit(); });
}

bool GameApp::Save() {
  if (profileDeleted_) return true;  // nothing goes back after a deletion
  SaveGameInProgress();
  return model_->OnApplicationQuit();
}

bool GameApp::SaveBeforeQuit() {
  const bool saved = Save();
  if (onlineLife_ && !profileDeleted_) onlineLife_->PushBeforeQuit();
  return saved;
}

void GameApp::SaveGameInProgress() {
  // While it is being put back the file still holds the whole game.
  if (resumer_->IsResuming() || profileDeleted_) return;
  GameController& controller = board_->Controller();
  savedSteps_ = controller.Tools().ListStepData();
  if (std::optional<SavedGame> game = SavedGame::Capture(controller.Board(), savedSteps_)) {
    if (model_->IsDailyChallenge) game->DailyChallengeDay = model_->DateTimeSelected;
    savedGame_->Write(*game);
  } else {
    savedGame_->Remove();
  }
}

void GameApp::OnDesktopKey(engine::Key key) {
  board::GamePlayUI& screen = board_->Screen();
  // The game's keys act on the bare board only: not under a popup (N would
  // deal under an open menu), a loading screen or a playback.
  const bool boardKey = key == engine::Key::Undo || key == engine::Key::Hint || key == engine::Key::NewDeal;
  if (boardKey && !IsBoardBare()) return;
  switch (key) {
    case engine::Key::Undo: screen.ClickUndo(); return;
    case engine::Key::Hint: screen.ClickHintGame(); return;
    case engine::Key::NewDeal: board_->Controller().RequestLoadNewDeal(false); return;
    case engine::Key::Fullscreen:
      if (engine::Display* display = engine_.GetDisplay()) display->SetFullscreen(!display->IsFullscreen());
      return;
    default: return;
  }
}

void GameApp::Quit() {
  Save();
  engine_.Quit();
}

}  // namespace freecell::app
