#pragma once
// The ads of a build without an ad network: no interstitial or banner ever
// loads, so the game goes on at once (and says so in the log).

#include "core/ports/ServicePorts.h"
#include "popups/framework/PopupServices.h"

namespace freecell::app {

class OfflineAds final : public AdsPort, public popups::BannerAdsPort {
 public:
  // Start-up asks for the first interstitial and the banner: none loads.
  void RequestAds();
  int AdRequests() const { return adRequests_; }
  void RequestShowIntersitialAds(std::function<void()> onClosed) override;

  void RequestShowBanner(std::function<void()> onShown, std::function<void()> onFailed) override;
  void RequestHideBanner() override {}
  float GetHeightBanner() const override { return 0.0f; }
  Event<>& OnBannerLoadCompleted() override { return onBannerLoadCompleted_; }

 private:
  Event<> onBannerLoadCompleted_;  // never raised
  bool bannerLogged_ = false;
  int adRequests_ = 0;
};

}  // namespace freecell::app
