#include "app/GameApp.h"

#include <fstream>
#include <random>
#include <sstream>

#include "app/AppLife.h"
#include "app/QuitSignals.h"
#include "app/resume/GameResumer.h"
#include "app/resume/SavedGameFile.h"
#include "app/StoredPreferences.h"
#include "app/offline/LogAnalytics.h"
#include "app/offline/OfflineAds.h"
#include "app/offline/OfflineProfileStore.h"
#include "app/offline/OfflineReview.h"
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
#include "persistence/PreferencesStore.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupManager.h"
#include "popups/theme/PlayerThemes.h"
#include "services/online/DatabaseHelper.h"
#include "services/online/PlainName.h"

namespace freecell::app {

namespace {
// Developer shortcuts (the goal popup's 0 key) come with -DFREECELL_DEVELOPER=ON.
#ifdef FREECELL_DEVELOPER
constexpr bool kDeveloperBuild = true;
#else
constexpr bool kDeveloperBuild = false;
#endif
}  // namespace

// On desktop the device is the window: its shape is how it is held, and
// setting the screen turns the window (the rotate key does it by hand).
class GameApp::DesktopDevice final : public board::DeviceOrientationSource {
 public:
  explicit DesktopDevice(engine::Display& display) : display_(display) {}
  board::DeviceOrientation Current() const override {
    return display_.WindowHeight() >= display_.WindowWidth() ? board::DeviceOrientation::Portrait
                                                              : board::DeviceOrientation::LandscapeLeft;
  }
  void SetScreen(board::DeviceOrientation screen) override {
    const bool portrait = screen == board::DeviceOrientation::Portrait ||
                          screen == board::DeviceOrientation::PortraitUpsideDown;
    if (portrait != (Current() == board::DeviceOrientation::Portrait)) Turn();
  }
  board::DeviceOrientation Screen() const override { return Current(); }
  void Turn() { display_.SetWindowSize(display_.WindowHeight(), display_.WindowWidth()); }

 private:
  engine::Display& display_;
};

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
  ads_ = std::make_unique<OfflineAds>();
  review_ = std::make_unique<OfflineReview>();
  analytics_ = std::make_unique<LogAnalytics>();
  model_ = std::make_unique<GameModel>(ModelContext{*config_, *preferences_, options.PrivateFolder.string(),
                                                    *dates_, *random_, analytics_.get()});

  cache_ = std::make_unique<content::ContentCache>(content::ContentCache::DefaultRoot());
  content::RegisterContentProviders(engine_.GetResources(), *cache_);
  // The pictures follow the player's choice as the model holds it.
  themes_ = std::make_unique<popups::PlayerThemes>(*model_);
  sprites_ = std::make_unique<content::SpriteManager>(engine_.GetResources(), *themes_);
  content::ContentCache* cache = cache_.get();
  sound_ = std::make_unique<board::EngineSoundOutput>(engine_.GetAudio(),
                                                      [cache](TypeSound type) { return cache->SoundWav(type); });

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
  setup.Ads = ads_.get();
  setup.Analytics = analytics_.get();
  setup.Preferences = preferencesPort_.get();
  setup.Sound = sound_.get();
  if (!engine_.Headless() && engine_.GetDisplay() != nullptr) {
    device_ = std::make_unique<DesktopDevice>(*engine_.GetDisplay());
    setup.Device = device_.get();
  }
  setup.RandomSeed = options.RandomSeed != 0 ? options.RandomSeed : std::random_device{}();
  // The controller's popup requests are the rules' and the model's popup
  // port; the manager's node joins the popup canvas, which is added after
  // the board's so popups draw on top.
  auto popupNode = std::make_unique<engine::Node>("PopupManager");
  popups_ = &popupNode->Add<popups::PopupManager>();
  popupRequests_ = std::make_unique<popups::PopupController>(*popups_, *analytics_);
  setup.Popups = popupRequests_.get();
  setup.Menus = popupRequests_.get();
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
  progression_ = std::make_unique<ProgressionController>(
      *model_, board_->Controller(), ProgressionController::Ports{*popupRequests_, *online});

  popupCanvas_ = engine_.GetScene().AddCanvas("Popups");
  popupCanvas_->AddChild(std::move(popupNode));
  popups::PopupContext context =
      popups::PopupContext::ForBoard(*board_, *model_, *progression_, *popupRequests_, sprites_.get());
  context.DeveloperTools = kDeveloperBuild;
  context.Banner = ads_.get();
  context.BannerHeight = [ads = ads_.get()] { return ads->GetHeightBanner(); };
  context.Review = review_.get();
  context.Quit = [this] { Quit(); };
  popups_->Build(context);
  popups_->AttachBlockPannel(board_->Controller().OnBlockPannel);
  savedGame_ = std::make_unique<SavedGameFile>(options.PrivateFolder);
  resumer_ = std::make_unique<GameResumer>(board_->Controller(), *deals_);
  board_->Controller().ResumeFirstGame = [this] {
    std::optional<SavedGame> game = savedGame_->Read();
    if (!game) return false;
    resumer_->Begin(*game);
    return true;
  };
  board_->Screen().OnBoardReady = [this] {
    progression_->RequestCheckGoalCompleted();
    SaveGameInProgress();  // a new deal leaves nothing to resume
  };
  board_->Screen().OnClickGoal = [this] { popupRequests_->RequestShowPopupGoal(); };
  life_ = std::make_unique<AppLife>(engine_.GetInput(), *model_, board_->Screen(), [this] { SaveGameInProgress(); });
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
  auto takeQuitSignal = [this] {
    if (const int signal = QuitSignals::Take()) {
      Log::Info("Signal " + std::to_string(signal) + " asks the game to quit; the profile is saved first");
      engine_.Quit();
    }
  };
  frameTick_ = ScopedSubscription(engine_.Loop().OnUpdate, [this, takeQuitSignal](float gameSeconds) {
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
    takeQuitSignal();
  });
  // An idle board runs no frames; the signals are still looked at.
  engineEvents_.emplace_back(engine_.OnIdleWake, takeQuitSignal);
}

GameApp::~GameApp() {
  // Whatever listens to the controller goes before it: the popups first;
  // the card views listen to the sprites, so the board goes before them.
  engineEvents_.clear();
  life_.reset();
  if (popupCanvas_ != nullptr) popupCanvas_->Destroy();
  progression_.reset();
  database_.reset();
  selectItemTheme_.Reset();
  cinematics_.reset();
  board_.reset();
  sprites_.reset();
}

void GameApp::Start() {
  if (database_) {
    model_->IdUser = engine_.Device().UniqueId();
    if (model_->UserName.empty()) model_->UserName = services::DefaultName(model_->IdUser);
  }
  progression_->GetProfileSynceLocal();
  if (database_) {
    // Not waited for: the board plays on the local profile meanwhile, and
    // without an answer (no server) it simply stays on it.
    database_->LoginAnonymous(model_->IdUser, [this](bool isSuccess, const std::string& text) {
      progression_->OnOnlineProfileRead(isSuccess, text, [this] {
        Log::Info("Load profile data done");
        database_->LoadBestScore({});
      });
    });
  } else {
    progression_->OnOnlineProfileRead(false, "", {});
  }
  board_->Controller().IdCardBackSelected = model_->IdCardBackSelected;
  sprites_->LoadAtlastCardFace();
  board_->Start();
}

bool GameApp::Save() {
  SaveGameInProgress();
  return model_->OnApplicationQuit();
}

void GameApp::SaveGameInProgress() {
  // While it is being put back the file still holds the whole game.
  if (resumer_->IsResuming()) return;
  GameController& controller = board_->Controller();
  savedSteps_ = controller.Tools().ListStepData();
  if (std::optional<SavedGame> game = SavedGame::Capture(controller.Board(), savedSteps_)) {
    savedGame_->Write(*game);
  } else {
    savedGame_->Remove();
  }
}

void GameApp::OnDesktopKey(engine::Key key) {
  board::GamePlayUI& screen = board_->Screen();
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
