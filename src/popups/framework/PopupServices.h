#pragma once
// The services popups call besides the rules: the banner ad shown under the
// settings, the platform's review flow, the analytics switch and leaving the game. The app gives
// its own (a build without an ad network never has a banner); tests script
// them.

#include <functional>

#include "base/Event.h"

namespace freecell::popups {

class BannerAdsPort {
 public:
  virtual ~BannerAdsPort() = default;
  // `onShown` once a banner is up, `onFailed` when none can load.
  virtual void RequestShowBanner(std::function<void()> onShown, std::function<void()> onFailed) = 0;
  virtual void RequestHideBanner() = 0;
  // The banner's height in layout units.
  virtual float GetHeightBanner() const = 0;
  // A banner finished loading (it may come after a failed request).
  virtual Event<>& OnBannerLoadCompleted() = 0;
};

class ReviewPort {
 public:
  virtual ~ReviewPort() = default;
  // The platform's rating flow (the store page on desktop).
  virtual void CallReviewGame() = 0;
};

// The player's choice on analytics (the settings' switch). Off: the game
// keeps and sends no analytics at all.
class PrivacyPort {
 public:
  virtual ~PrivacyPort() = default;
  virtual bool IsAnalyticsOn() const = 0;
  virtual void SetAnalyticsOn(bool on) = 0;
};

}  // namespace freecell::popups
