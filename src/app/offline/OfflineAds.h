#pragma once
// The ads of a build without an ad network: no interstitial ever loads, so
// the game goes on at once (and says so in the log).

#include "core/ports/ServicePorts.h"

namespace freecell::app {

class OfflineAds final : public AdsPort {
 public:
  void RequestShowIntersitialAds(std::function<void()> onClosed) override;
};

}  // namespace freecell::app
