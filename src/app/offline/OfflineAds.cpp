#include "app/offline/OfflineAds.h"

#include "base/Log.h"

namespace freecell::app {

void OfflineAds::RequestShowIntersitialAds(std::function<void()> onClosed) {
  Log::Info("Interstitial ad: this build has no ad network, none loads; the game goes on");
  if (onClosed) onClosed();
}

}  // namespace freecell::app
