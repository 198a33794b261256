#pragma once
// A banner ad that loads when told: a request is answered at once with
// whether a banner can be had (and the banner's height), or held until the
// test calls Load, as a slow ad network would.

#include <functional>
#include <utility>

#include "popups/framework/PopupServices.h"

namespace freecell {

class ScriptedBanner final : public popups::BannerAdsPort {
 public:
  enum class Answer { Shown, Failed, Later };

  Answer NextAnswer = Answer::Failed;
  float Height = 0.0f;
  int Requests = 0;
  int Hides = 0;
  bool IsUp = false;

  void RequestShowBanner(std::function<void()> onShown, std::function<void()> onFailed) override {
    ++Requests;
    if (NextAnswer == Answer::Shown) {
      IsUp = true;
      if (onShown) onShown();
    } else if (NextAnswer == Answer::Failed && onFailed) {
      onFailed();
    }
  }
  void RequestHideBanner() override {
    ++Hides;
    IsUp = false;
  }
  float GetHeightBanner() const override { return IsUp ? Height : 0.0f; }
  Event<>& OnBannerLoadCompleted() override { return loaded_; }

  // A banner held back by Later arrives.
  void Load(float height) {
    Height = height;
    IsUp = true;
    loaded_.Raise();
  }

 private:
  Event<> loaded_;
};

}  // namespace freecell
