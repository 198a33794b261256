/*
 * Builds the services around one shared scheduler and hands them out as port references. Two setup
 * choices shape the result: online settings give analytics an HTTP client and token callbacks, and
 * the ads flag picks either the ads manager or the offline ads object. App events flow from the
 * engine's input to the reminders, and a feature chosen in an ad becomes a popup request.
 * AttachScreen has to follow construction and needs a live board and popup controller;
 * DetachScreen has to run while the scene still exists.
 */
#include "app/PlatformServices.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/offline/OfflineAds.h"
#include "base/Log.h"
#include "board/BoardGame.h"
#include "board/EngineScheduler.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Scene.h"
#include "popups/framework/PopupController.h"
#include "services/ads/AdsManager.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/analytics/AnalyticsConsent.h"
#include "services/analytics/TrackingLog.h"
#include "services/notifications/DesktopNotificationScheduler.h"
#include "services/notifications/LocalPushManager.h"
#include "services/online/DatabaseHelper.h"
#include "services/review/ReviewGame.h"
#include "ui/GameSkin.h"

namespace freecell::app {
namespace {

constexpr const char* kAppId = "freecell.desktop";

// A missing file gives an empty table and a warning, so the game still starts.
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

}  // namespace

PlatformServices::PlatformServices(Setup setup) : setup_(std::move(setup)) {
  engine::Engine& engine = *setup_.Engine;
  // Made first because analytics, ads, review and reminders are all given this scheduler.
  scheduler_ = std::make_unique<board::EngineScheduler>(engine.Loop());

  services::TrackingLog::Setup tracking;
  tracking.PrivateFolder = setup_.PrivateFolder;
  tracking.AppId = kAppId;
  // The stored choice is read here because the consent object needs the finished tracking log and
  // so can only be made after it.
  tracking.Enabled = services::AnalyticsConsent::Stored(*setup_.Preferences);
  if (setup_.Online) {
    eventsHttp_ = std::make_unique<services::HttpClient>(
        services::HttpTimeouts{setup_.Online->ConnectTimeoutMs, setup_.Online->TotalTimeoutMs},
        [&engine](std::function<void()> call) { engine.Delays().Post(std::move(call)); });
    tracking.Http = eventsHttp_.get();
    tracking.Scheduler = scheduler_.get();
    tracking.Server.EventsUrl = setup_.Online->EventsBase + "/v1/events";
    // The getter is copied, not its result: the client may not exist yet, so it is looked up again
    // at each token request.
    auto database = setup_.Database;
    tracking.Server.FreshToken = [database](services::ServerEventSink::TokenUse use) {
      if (services::DatabaseHelper* online = database ? database() : nullptr) {
        online->FreshIdToken(std::move(use));
      } else {
        // With no client the callback still runs, so the request gets an answer.
        use("");
      }
    };
    tracking.Server.RefreshToken = [database](services::ServerEventSink::TokenUse use) {
      if (services::DatabaseHelper* online = database ? database() : nullptr) {
        online->RefreshIdToken(std::move(use));
      } else {
        use("");
      }
    };
  }
  tracking_ = std::make_unique<services::TrackingLog>(std::move(tracking));
  consent_ = std::make_unique<services::AnalyticsConsent>(*setup_.Preferences, *tracking_);

  // Exactly one of the two ads objects is made, which is why the port getters can fall back to the
  // offline one without a null check.
  if (setup_.Ads) {
    services::AdsManager::Setup ads;
    ads.Scheduler = scheduler_.get();
    ads.Analytics = tracking_.get();
    ads.InterstitialId = "house-interstitial";
    ads.BannerId = "house-banner";
    adsManager_ = std::make_unique<services::AdsManager>(std::move(ads));
  } else {
    offlineAds_ = std::make_unique<OfflineAds>();
  }

  pageOpener_ = std::make_unique<services::XdgPageOpener>();
  review_ = std::make_unique<services::ReviewGame>(*scheduler_, *pageOpener_,
                                                   services::ReviewGame::StorePageFromBuild());

  // Headless, the notifier and desktop reminders stay null, and Tick returns early on that.
  if (!engine.Headless()) {
    notifier_ = std::make_unique<services::DesktopNotifier>("freecell");
    desktopReminders_ = std::make_unique<services::DesktopNotificationScheduler>(setup_.PrivateFolder, *notifier_);
    services::LocalNotification::SetScheduler(desktopReminders_.get());
  }
  services::LocalPushManager::Setup reminders;
  reminders.Scheduler = scheduler_.get();
  reminders.Preferences = setup_.Preferences;
  reminders_ = std::make_unique<services::LocalPushManager>(std::move(reminders));
  // Reminders are set when the game goes to the background and cancelled when it returns.
  onApp_ = ScopedSubscription(engine.GetInput().OnApp, [this](engine::AppEvent event) {
    // Pause and focus loss lead to the same call, so one trip to the background may report it
    // twice; the return works the same way.
    if (event == engine::AppEvent::Pause || event == engine::AppEvent::FocusLost) reminders_->OnApplicationPause(true);
    if (event == engine::AppEvent::Resume || event == engine::AppEvent::FocusGained) {
      reminders_->OnApplicationPause(false);
    }
  });
}

PlatformServices::~PlatformServices() {
  DetachScreen();
  // The subscription's callback uses the reminders, so it ends before any member is destroyed.
  onApp_.Reset();
  // The scheduler is a process-wide setting: it is cleared only while it is still this object's,
  // so that no dangling pointer stays behind and another owner's is left alone.
  if (services::LocalNotification::Scheduler() == desktopReminders_.get()) {
    services::LocalNotification::SetScheduler(nullptr);
  }
}

AnalyticsPort& PlatformServices::Analytics() { return *tracking_; }

AdsPort& PlatformServices::Ads() {
  if (adsManager_) return *adsManager_;
  return *offlineAds_;
}

popups::BannerAdsPort& PlatformServices::Banner() {
  if (adsManager_) return *adsManager_;
  return *offlineAds_;
}

popups::ReviewPort& PlatformServices::Review() { return *review_; }

popups::PrivacyPort& PlatformServices::Privacy() { return *consent_; }

void PlatformServices::AttachScreen(board::BoardGame& board, popups::PopupController& requests,
                                    content::SpriteManager* sprites) {
  // Without the ads manager there is nothing to draw, and no canvas is added.
  if (!adsManager_) return;
  engine::Engine& engine = *setup_.Engine;
  // The ads draw over everything, the popups included.
  adsCanvas_ = engine.GetScene().AddCanvas("Ads");
  houseAds_ = std::make_unique<services::HouseAdNetwork>(adsCanvas_, ui::GameSkin(sprites), *scheduler_,
                                                         ReadHouseAds(setup_.DataFolder));
  // The popup controller is held by reference, so it has to outlive the ad network. "DailyDeal"
  // opens the play popup; any other feature opens the theme popup.
  houseAds_->OnFeatureChosen = [&requests](const std::string& feature) {
    if (feature == "DailyDeal") {
      requests.RequestShowPopupPlay();
    } else {
      requests.RequestShowPopupTheme();
    }
  };
  // Orientation is asked through a callback, so the answer is current at each call. The manager
  // also gets a pointer to the board controller's event, so detach before the board goes.
  adsManager_->Attach(*houseAds_, [&engine] { return engine.GetScene().Screen().IsPortrait(); },
                      &board.Controller().OnOrientationChange);
  adsManager_->Start();
}

void PlatformServices::DetachScreen() {
  // The ads' views live on their canvas: they go first.
  if (adsManager_) adsManager_->Detach();
  // The manager lets go of the network before it is destroyed, and the canvas goes last. Clearing
  // the canvas pointer keeps a second call, such as the destructor's, from destroying it twice.
  houseAds_.reset();
  if (adsCanvas_ != nullptr) adsCanvas_->Destroy();
  adsCanvas_ = nullptr;
}

void PlatformServices::Start() {
  // With online settings the ads wait for a separate RequestAds call.
  if (!setup_.Online) RequestAds();  // the house ads need no sign-in
  tracking_->Start();
  reminders_->Start();
}

void PlatformServices::RequestAds() {
  if (adsManager_) adsManager_->RequestAds();
}

void PlatformServices::Tick() {
  if (!desktopReminders_) return;
  // Wall-clock time since the epoch, cut to whole seconds: 12.9 becomes 12.
  desktopReminders_->Update(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

}  // namespace freecell::app
