/*
 * Loads an interstitial and a banner per orientation from an ad network, and holds back a caller's
 * completion while an interstitial is up. The kept completion doubles as the showing flag, and
 * show_ numbers each showing so that a late close or timeout can't complete a different one.
 * Failed loads come back through ScheduleRetry, whose generation counters turn superseded timers
 * into no-ops. The network must be set, by Setup or Attach, before Start or RequestAds has any
 * effect; the scheduler comes only from Setup and is used without a null test.
 */
#include "services/ads/AdsManager.h"

#include "base/Log.h"

namespace freecell::services {

AdsManager::AdsManager(Setup setup) : setup_(std::move(setup)) {}

AdsManager::~AdsManager() = default;

void AdsManager::Attach(AdNetwork& network, std::function<bool()> isPortrait, Event<Orientation>* orientationChanges) {
  setup_.Network = &network;
  setup_.IsPortrait = std::move(isPortrait);
  setup_.OrientationChanges = orientationChanges;
}

// The manager lives on, so alive_ can't stop timers already posted: the new retry generations and
// the raised show_ do that, and the null network ends later loads. A kept completion is dropped
// without being run.
void AdsManager::Detach() {
  CancelRetry(kInterstitialSlot);
  CancelRetry(kBannerSlot);
  turns_.Reset();
  interstitial.reset();
  bannerView.reset();
  bannerViewLandscape.reset();
  _onInterstitialCompleted = {};
  ++show_;
  setup_.Network = nullptr;
}

void AdsManager::Start() {
  if (setup_.Network) setup_.Network->Initialize(true, [] {});
}

BannerOrientation AdsManager::Current() const {
  return !setup_.IsPortrait || setup_.IsPortrait() ? BannerOrientation::Portrait : BannerOrientation::Landscape;
}

void AdsManager::RequestAds() {
  if (setup_.Network == nullptr) return;
  LoadInterstitial();
  LoadCurrentBanner();
  if (turnsAttached_ || setup_.OrientationChanges == nullptr) return;
  // Set before the delay, not after it, so a second RequestAds during the wait can't queue a
  // second subscription.
  turnsAttached_ = true;
  setup_.Scheduler->After(kAttachTurnsSeconds, [this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    turns_ = ScopedSubscription(*setup_.OrientationChanges, [this](Orientation) { LoadInterstitial(); });
  });
}

// ---- retries ---------------------------------------------------------------------------

void AdsManager::CancelRetry(Slot slot) {
  // The posted task stays with the scheduler; a timer that captured generation 4 finds 5 and
  // returns.
  ++retries_[slot].Generation;
  retries_[slot].Pending = false;
}

void AdsManager::ScheduleRetry(Slot slot, std::function<void()> load) {
  CancelRetry(slot);
  Retry& retry = retries_[slot];
  retry.Pending = true;
  setup_.Scheduler->After(kRetrySeconds, [this, slot, generation = retry.Generation, load = std::move(load),
                                          alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired() || retries_[slot].Generation != generation) return;
    // Cleared before the load, which may fail at once and set it again for the next retry.
    retries_[slot].Pending = false;
    load();
  });
}

// ---- the interstitial ---------------------------------------------------------------------

void AdsManager::LoadInterstitial() {
  CancelRetry(kInterstitialSlot);
  if (setup_.Network == nullptr) return;
  // The one being shown is not destroyed under the player: it is replaced after it closes.
  if (IsInterstitialShowing()) return;
  ++loads_[kInterstitialSlot];
  interstitial.reset();
  AdListener listener;
  std::weak_ptr<bool> alive = alive_;
  listener.OnFailedToLoad = [this, alive](const std::string& message) {
    if (alive.expired()) return;
    Log::Warning("AdsManger interstitial failed to load: " + message);
    ScheduleRetry(kInterstitialSlot, [this] { LoadInterstitial(); });
  };
  listener.OnClosed = [this, alive] {
    if (alive.expired() || !IsInterstitialShowing()) return;
    const int show = show_;
    // The reload has to come after the completion, 0.5 s against 0.1 s: LoadInterstitial returns
    // early while a completion is kept, and the used ad would stay in place.
    setup_.Scheduler->After(kReloadAfterCloseSeconds, [this, alive] {
      if (!alive.expired()) LoadInterstitial();
    });
    setup_.Scheduler->After(kCompleteAfterCloseSeconds, [this, alive, show] {
      if (!alive.expired()) CompleteInterstitial(show);
    });
  };
  listener.OnFailedToShow = [this, alive](const std::string& message) {
    if (alive.expired() || !IsInterstitialShowing()) return;
    Log::Warning("AdsManger interstitial failed to show: " + message);
    const int show = show_;
    // Completing first clears the showing flag, without which LoadInterstitial would return early.
    CompleteInterstitial(show);
    LoadInterstitial();
  };
  interstitial = setup_.Network->CreateInterstitial(setup_.InterstitialId, std::move(listener));
  interstitial->Load();
}

// onCompleted must hold a function: it is called untested, and an empty one, once kept, would read
// as no interstitial showing.
void AdsManager::RequestShowIntersitialAds(std::function<void()> onCompleted) {
  if (IsInterstitialShowing()) {
    // The deal the first request was for goes ahead; this one waits for nothing.
    Log::Warning("AdsManger: an interstitial was asked for while one was showing; the first one is completed");
    // Completed before hiding, so a close reported by Hide finds nothing showing and is ignored.
    CompleteInterstitial(show_);
    if (interstitial) interstitial->Hide();
    onCompleted();
    return;
  }
  if (!interstitial || !interstitial->IsLoaded()) {
    onCompleted();
    return;
  }
  _onInterstitialCompleted = std::move(onCompleted);
  const int show = ++show_;
  if (setup_.Analytics) {
    setup_.Analytics->LogEvent("af_ad_view", {});
    setup_.Analytics->LogEvent("ad_watched", {});
  }
  // An ad that never reports closing still lets the game go on.
  setup_.Scheduler->After(kInterstitialTimeoutSeconds, [this, show, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired() || show != show_ || !IsInterstitialShowing()) return;
    Log::Warning("AdsManger: the interstitial never closed; the game goes on");
    CompleteInterstitial(show);
    if (interstitial) interstitial->Hide();
    LoadInterstitial();
  });
  // Shown last: the completion, its number and the timeout are in place before the ad can report
  // anything.
  interstitial->Show();
}

void AdsManager::CompleteInterstitial(int show) {
  if (show != show_) return;
  // Taken out before the call, so a completion that requests another interstitial doesn't find
  // this one still showing.
  std::function<void()> completion = std::exchange(_onInterstitialCompleted, {});
  ++show_;  // later reports of this showing find nothing to complete
  if (completion) completion();
}

// ---- banners ---------------------------------------------------------------------------

void AdsManager::LoadCurrentBanner() { LoadBanner(Current()); }

void AdsManager::LoadBanner(BannerOrientation orientation) {
  CancelRetry(kBannerSlot);
  if (setup_.Network == nullptr) return;
  ++loads_[kBannerSlot];
  std::unique_ptr<AdView>& slot = BannerSlot(orientation);
  slot.reset();
  AdListener listener;
  std::weak_ptr<bool> alive = alive_;
  listener.OnFailedToLoad = [this, alive](const std::string& message) {
    if (alive.expired()) return;
    Log::Warning("AdsManger HandleAdFailedToLoad: " + message);
    // Loads for the orientation at the time of the retry, which may differ from the one that
    // failed.
    ScheduleRetry(kBannerSlot, [this] { LoadCurrentBanner(); });
  };
  listener.OnOpening = [this, alive] {
    if (!alive.expired()) onBannerLoadCompleted_.Raise();
  };
  slot = setup_.Network->CreateBanner(setup_.BannerId, orientation, std::move(listener));
  slot->Load();
  // Loading alone must not put the banner on screen; RequestShowBanner does that.
  slot->Hide();
}

void AdsManager::RequestShowBanner(std::function<void()> onCompleted, std::function<void()> /*onFail*/) {
  // Hides both, since after a turn the banner of the other orientation may still be showing.
  RequestHideBanner();
  if (setup_.Network == nullptr) return;
  const BannerOrientation orientation = Current();
  if (!BannerSlot(orientation)) LoadBanner(orientation);
  BannerSlot(orientation)->Show();
  if (onCompleted) onCompleted();
}

void AdsManager::RequestHideBanner() {
  if (bannerView) bannerView->Hide();
  if (bannerViewLandscape) bannerViewLandscape->Hide();
}

// A stored height of -1 means not measured. Portrait keeps its first positive height, even while a
// replacement banner loads; landscape asks its view each time and falls back on the last height
// only when there is no view.
float AdsManager::GetHeightBanner() const {
  if (Current() == BannerOrientation::Portrait) {
    if (bannerHeight < 0) {
      if (!bannerView) return 0;
      const float height = bannerView->HeightInLayoutUnits();
      if (height <= 0) return 0;  // not loaded yet: measured once it is
      bannerHeight = height;
    }
    return bannerHeight;
  }
  if (!bannerViewLandscape && bannerHeightLandscape < 0) return 0;
  if (bannerViewLandscape) bannerHeightLandscape = bannerViewLandscape->HeightInLayoutUnits();
  return bannerHeightLandscape;
}

}  // namespace freecell::services
