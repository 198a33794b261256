#pragma once
// What AdsManager needs of an advertising network, small enough for a phone
// SDK's adapter to fill: an ad object per slot that loads, reports, shows
// and hides, and is destroyed by dropping it. Callbacks run on the main
// thread; an adapter posts them there.

#include <functional>
#include <memory>
#include <string>

namespace freecell::services {

struct AdListener {
  std::function<void()> OnLoaded;
  std::function<void(const std::string& message)> OnFailedToLoad;
  std::function<void()> OnOpening;
  std::function<void()> OnClosed;
  std::function<void(const std::string& message)> OnFailedToShow;
  std::function<void()> OnLeavingApplication;  // the player followed the ad
};

class AdView {
 public:
  virtual ~AdView() = default;  // destroys the ad (and hides it)
  virtual void Load() = 0;      // an empty request
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // A banner's height in the popups' layout units (0 until it has one).
  virtual float HeightInLayoutUnits() const = 0;
};

enum class BannerOrientation { Portrait, Landscape };

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // `pauseWhileCovered`: platforms that need it pause the app under a full-screen ad.
  virtual void Initialize(bool pauseWhileCovered, std::function<void()> onDone) = 0;
  virtual std::unique_ptr<AdView> CreateInterstitial(const std::string& adUnitId, AdListener listener) = 0;
  // A standard-size banner at the bottom of the screen.
  virtual std::unique_ptr<AdView> CreateBanner(const std::string& adUnitId, BannerOrientation orientation,
                                               AdListener listener) = 0;
};

}  // namespace freecell::services
