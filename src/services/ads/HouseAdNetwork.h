#pragma once
// Our own ad network: banners and interstitials that promote the game's
// own features, from the house-ad table, drawn on a canvas of their own
// above the popups. Nothing leaves the machine and nothing is tracked.
// A load answers on the next frame: loaded when the table has an ad of
// that kind (each load takes the next one, in turn), failed when it has
// none. Choosing an ad's action hands its feature to OnFeatureChosen.

#include <functional>
#include <memory>
#include <string>

#include "core/ports/ServicePorts.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/HouseAdTable.h"
#include "ui/Skin.h"

namespace freecell::engine {
class Node;
}

namespace freecell::services {

class HouseAdNetwork final : public AdNetwork {
 public:
  // A banner's height in layout units.
  static constexpr float kBannerHeight = 150.0f;
  // Seconds before an interstitial's close button can be used.
  static constexpr int kCloseCountdownSeconds = 3;

  // `canvas`: where the ads draw, above everything else.
  HouseAdNetwork(engine::Node* canvas, ui::Skin skin, SchedulerPort& scheduler, HouseAdTable table);
  ~HouseAdNetwork() override;

  void Initialize(bool pauseWhileCovered, std::function<void()> onDone) override;
  std::unique_ptr<AdView> CreateInterstitial(const std::string& adUnitId, AdListener listener) override;
  std::unique_ptr<AdView> CreateBanner(const std::string& adUnitId, BannerOrientation orientation,
                                       AdListener listener) override;

  std::function<void(const std::string& feature)> OnFeatureChosen;

  // For the views: the next ad of a kind in turn, or null when there is none.
  const HouseAd* NextAd(bool interstitial);
  engine::Node* Canvas() const { return canvas_; }
  const ui::Skin& Skin() const { return skin_; }
  SchedulerPort& Scheduler() { return scheduler_; }
  // Views call back through this only while the network lives.
  std::weak_ptr<bool> Alive() const { return alive_; }

 private:
  engine::Node* canvas_;
  ui::Skin skin_;
  SchedulerPort& scheduler_;
  HouseAdTable table_;
  std::vector<HouseAd> banners_, interstitials_;
  std::size_t nextBanner_ = 0, nextInterstitial_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace freecell::services
