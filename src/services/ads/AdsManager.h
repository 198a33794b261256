#pragma once
// The ads: a banner at the bottom (one for portrait, one for landscape)
// shown while the settings and theme popups are open, and an interstitial
// between deals, on any AdNetwork.
//
// Beyond the plain rules it never locks the game and never piles up work:
//   - the kept completion of an interstitial runs exactly once: when it
//     closes, when it fails to show, or after kInterstitialTimeoutSeconds;
//     a second request while one is showing completes the first at once;
//   - each slot (interstitial, banners) has at most one retry waiting, and
//     a new load cancels it, so failures and turns never start parallel
//     chains that destroy each other's ads;
//   - RequestAds attaches its orientation handler once, however often the
//     sign-in answers.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "base/Event.h"
#include "core/SettingData.h"
#include "core/ports/ServicePorts.h"
#include "popups/framework/PopupServices.h"
#include "services/ads/AdNetwork.h"

namespace freecell::services {

class AdsManager final : public AdsPort, public popups::BannerAdsPort {
 public:
  struct Setup {
    AdNetwork* Network = nullptr;
    SchedulerPort* Scheduler = nullptr;
    AnalyticsPort* Analytics = nullptr;  // "af_ad_view" and "ad_watched"; may be null
    std::function<bool()> IsPortrait;    // the orientation manager's current orientation
    Event<Orientation>* OrientationChanges = nullptr;  // the controller's OnOrientationChange
    std::string InterstitialId;
    std::string BannerId;  // one id serves both banners
  };

  static constexpr float kRetrySeconds = 5.0f;
  static constexpr float kAttachTurnsSeconds = 1.0f;
  static constexpr float kReloadAfterCloseSeconds = 0.5f;
  static constexpr float kCompleteAfterCloseSeconds = 0.1f;
  static constexpr float kInterstitialTimeoutSeconds = 60.0f;

  explicit AdsManager(Setup setup);
  ~AdsManager() override;

  // The network and the screen's orientation, when they exist later than
  // the manager (the app makes the manager before the board). Until then
  // no ad loads and the interstitial gate goes on at once.
  void Attach(AdNetwork& network, std::function<bool()> isPortrait, Event<Orientation>* orientationChanges);

  // The screen goes: every ad is destroyed, retries and turns are dropped,
  // and from here on nothing loads (the gate goes on at once).
  void Detach();

  // Initialises the network (its completion is not waited for).
  void Start();
  // At sign-in: the interstitial and the banner of the current orientation.
  void RequestAds();

  // ---- The interstitial (the controller's gate calls it)
  void RequestShowIntersitialAds(std::function<void()> onCompleted) override;

  // ---- The banner (the settings and theme popups)
  void RequestShowBanner(std::function<void()> onCompleted, std::function<void()> onFail) override;
  void RequestHideBanner() override;
  float GetHeightBanner() const override;
  Event<>& OnBannerLoadCompleted() override { return onBannerLoadCompleted_; }

  // ---- What tests and the screenshots look at
  AdView* InterstitialView() const { return interstitial.get(); }
  AdView* BannerView(BannerOrientation orientation) const {
    return orientation == BannerOrientation::Portrait ? bannerView.get() : bannerViewLandscape.get();
  }
  bool IsInterstitialShowing() const { return static_cast<bool>(_onInterstitialCompleted); }
  bool IsRetryPending(bool banner) const { return retries_[banner ? 1 : 0].Pending; }
  // Loads started per slot since the start (interstitial, banners).
  int InterstitialLoads() const { return loads_[0]; }
  int BannerLoads() const { return loads_[1]; }

 private:
  enum Slot { kInterstitialSlot = 0, kBannerSlot = 1 };
  struct Retry {
    int Generation = 0;
    bool Pending = false;
  };

  void LoadInterstitial();
  void LoadBanner(BannerOrientation orientation);
  void LoadCurrentBanner();
  void ScheduleRetry(Slot slot, std::function<void()> load);
  void CancelRetry(Slot slot);
  // Runs the kept completion if `show` is still the interstitial shown.
  void CompleteInterstitial(int show);
  BannerOrientation Current() const;
  std::unique_ptr<AdView>& BannerSlot(BannerOrientation orientation) {
    return orientation == BannerOrientation::Portrait ? bannerView : bannerViewLandscape;
  }

  Setup setup_;
  std::unique_ptr<AdView> bannerView;
  std::unique_ptr<AdView> bannerViewLandscape;
  std::unique_ptr<AdView> interstitial;
  std::function<void()> _onInterstitialCompleted;
  Event<> onBannerLoadCompleted_;
  mutable float bannerHeight = -1;
  mutable float bannerHeightLandscape = -1;

  std::array<Retry, 2> retries_{};
  std::array<int, 2> loads_{};
  int show_ = 0;  // which interstitial showing the kept completion belongs to
  bool turnsAttached_ = false;
  ScopedSubscription turns_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace freecell::services
