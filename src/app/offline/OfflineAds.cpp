/*
 * Answers requests to show an ad within the call itself, through the caller's callback, so
 * whatever waits on an ad continues at once.
 */
#include "app/offline/OfflineAds.h"

#include "base/Log.h"

namespace freecell::app {

void OfflineAds::RequestAds() {
  ++adRequests_;
  Log::Info("Ads requested: this build has no ad network, nothing loads");
}

void OfflineAds::RequestShowIntersitialAds(std::function<void()> onClosed) {
  Log::Info("Interstitial ad: this build has no ad network, none loads; the game goes on");
  if (onClosed) onClosed();
}

// The first callback is left unnamed because it is never called; a banner request ends in
// onFailed.
void OfflineAds::RequestShowBanner(std::function<void()>, std::function<void()> onFailed) {
  // Asked on every turn of the settings: said once.
  if (!bannerLogged_) Log::Info("Banner ad: this build has no ad network, none loads");
  bannerLogged_ = true;
  if (onFailed) onFailed();
}

}  // namespace freecell::app
