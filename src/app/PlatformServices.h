#pragma once
// The game's platform services, put together for the desktop: the house
// ads (or none), analytics to our server and the attribution file with the
// player's switch, the store page for ratings, and reminders shown over the
// session bus while the game is in the background (none headless: tests
// and screenshots never reach a real desktop).
//
// Made before the board (the rules and popups take its ports), attached to
// the screen once the board and the popups exist, started with the game.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "base/Event.h"
#include "core/ports/ServicePorts.h"
#include "engine/scene/Input.h"
#include "popups/framework/PopupServices.h"
#include "services/online/OnlineSettings.h"

namespace freecell {
namespace engine {
class Engine;
class Node;
}  // namespace engine
namespace board {
class BoardGame;
class EngineScheduler;
}  // namespace board
namespace content {
class SpriteManager;
}
namespace popups {
class PopupController;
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
}  // namespace services
}  // namespace freecell

namespace freecell::app {

class OfflineAds;

class PlatformServices {
 public:
  struct Setup {
    engine::Engine* Engine = nullptr;
    std::filesystem::path DataFolder;
    std::filesystem::path PrivateFolder;
    std::optional<services::OnlineSettings> Online;
    bool Ads = false;
    PreferencesPort* Preferences = nullptr;
    // The online client once it exists (the account's token for analytics).
    std::function<services::DatabaseHelper*()> Database;
  };

  explicit PlatformServices(Setup setup);
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  AnalyticsPort& Analytics();
  AdsPort& Ads();
  popups::BannerAdsPort& Banner();
  popups::ReviewPort& Review();
  popups::PrivacyPort& Privacy();

  // The ads' canvas above everything added so far, the screen's turns, and
  // where an ad's feature leads.
  void AttachScreen(board::BoardGame& board, popups::PopupController& requests, content::SpriteManager* sprites);
  // Analytics and reminders start; offline, the ads load at once.
  void Start();
  // At sign-in (the login answered): the ads load.
  void RequestAds();
  // Each frame: reminders that fell due show.
  void Tick();
  // Before the screen's canvases go.
  void DetachScreen();

  services::AdsManager* AdsManager() { return adsManager_.get(); }
  services::HouseAdNetwork* HouseAds() { return houseAds_.get(); }
  services::TrackingLog& Tracking() { return *tracking_; }
  services::LocalPushManager& Reminders() { return *reminders_; }

 private:
  Setup setup_;
  std::unique_ptr<board::EngineScheduler> scheduler_;
  std::unique_ptr<services::HttpClient> eventsHttp_;
  std::unique_ptr<services::TrackingLog> tracking_;
  std::unique_ptr<services::AnalyticsConsent> consent_;
  std::unique_ptr<OfflineAds> offlineAds_;  // when ads are off
  std::unique_ptr<services::AdsManager> adsManager_;
  std::unique_ptr<services::HouseAdNetwork> houseAds_;
  engine::Node* adsCanvas_ = nullptr;
  std::unique_ptr<services::XdgPageOpener> pageOpener_;
  std::unique_ptr<services::ReviewGame> review_;
  std::unique_ptr<services::DesktopNotifier> notifier_;
  std::unique_ptr<services::DesktopNotificationScheduler> desktopReminders_;
  std::unique_ptr<services::LocalPushManager> reminders_;
  ScopedSubscription onApp_;
};

}  // namespace freecell::app
