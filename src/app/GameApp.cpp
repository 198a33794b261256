#include "app/GameApp.h"

#include <fstream>
#include <random>
#include <sstream>

#include "app/StoredPreferences.h"
#include "app/offline/LogAnalytics.h"
#include "app/offline/OfflineAds.h"
#include "app/offline/OfflineProfileStore.h"
#include "app/offline/OfflineReview.h"
#include "base/Log.h"
#include "board/sound/EngineSoundOutput.h"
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

namespace freecell::app {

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
  std::filesystem::create_directories(options.PrivateFolder);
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
  themes_ = std::make_unique<content::SelectedThemes>();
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
  content::SpriteManager* sprites = sprites_.get();
  selectItemTheme_ = ScopedSubscription(board_->Controller().OnSelectItemTheme,
                                        [sprites](int id, ThemeType type) { sprites->OnSelectItemTheme(id, type); });

  online_ = std::make_unique<OfflineProfileStore>();
  progression_ = std::make_unique<ProgressionController>(
      *model_, board_->Controller(), ProgressionController::Ports{*popupRequests_, *online_});

  popupCanvas_ = engine_.GetScene().AddCanvas("Popups");
  popupCanvas_->AddChild(std::move(popupNode));
  popups::PopupContext context =
      popups::PopupContext::ForBoard(*board_, *model_, *progression_, *popupRequests_, sprites_.get());
  context.Banner = ads_.get();
  context.Review = review_.get();
  context.Quit = [this] { Quit(); };
  popups_->Build(context);
  popups_->AttachBlockPannel(board_->Controller().OnBlockPannel);
  board_->Screen().OnBoardReady = [this] { progression_->RequestCheckGoalCompleted(); };
  engine_.GetInput().OnKey.Subscribe([this](engine::Key key) {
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
  engine_.GetInput().OnApp.Subscribe([this](engine::AppEvent event) {
    if (event == engine::AppEvent::Pause) model_->OnApplicationPause(true);
    if (event == engine::AppEvent::Resume) model_->OnApplicationPause(false);
  });
}

GameApp::~GameApp() {
  // Whatever listens to the controller goes before it: the popups first;
  // the card views listen to the sprites, so the board goes before them.
  if (popupCanvas_ != nullptr) popupCanvas_->Destroy();
  progression_.reset();
  selectItemTheme_.Reset();
  board_.reset();
  sprites_.reset();
}

void GameApp::Start() {
  progression_->GetProfileSynceLocal();
  progression_->OnOnlineProfileRead(false, "", {});
  themes_->SetCardFace(model_->IdCardFaceSelected);
  sprites_->LoadAtlastCardFace();
  board_->Start();
}

void GameApp::Save() { model_->OnApplicationQuit(); }

void GameApp::Quit() {
  Save();
  engine_.Quit();
}

}  // namespace freecell::app
