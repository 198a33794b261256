#pragma once
// One house ad on screen. A banner: a strip along the bottom with the
// feature's mark, the headline, a line of text and the action. An
// interstitial: a dark veil over the whole screen that swallows every touch,
// a card with the feature, and a close button that counts down
// kCloseCountdownSeconds before it can be used. Each view owns its nodes.

#include <memory>
#include <string>

#include "services/ads/AdNetwork.h"
#include "services/ads/HouseAdNetwork.h"

namespace freecell::engine {
class Node;
class TextView;
}  // namespace freecell::engine
namespace freecell::ui {
class Button;
}

namespace freecell::services {

class HouseAdView final : public AdView {
 public:
  HouseAdView(HouseAdNetwork& network, bool interstitial, AdListener listener);
  ~HouseAdView() override;

  void Load() override;
  bool IsLoaded() const override { return ad_ != nullptr; }
  void Show() override;
  void Hide() override;
  float HeightInLayoutUnits() const override;

  // What the screenshots and tests look at and press.
  engine::Node* Root() const { return root_; }
  ui::Button* CloseButton() const { return close_; }
  ui::Button* ActionButton() const { return action_; }
  bool CanClose() const { return secondsLeft_ <= 0; }
  const HouseAd* Ad() const { return ad_.get(); }

  // The player: the close button (once the countdown is over), the action.
  void ClickClose();
  void ClickAction();

 private:
  void Build();
  void BuildBanner();
  void BuildInterstitial();
  void Tick(int showing);
  void ShowCountdown();

  HouseAdNetwork& network_;
  std::weak_ptr<bool> networkAlive_;  // its canvas (and so our nodes) lives while it does
  bool interstitial_;
  AdListener listener_;
  std::unique_ptr<HouseAd> ad_;
  engine::Node* root_ = nullptr;
  ui::Button* close_ = nullptr;
  ui::Button* action_ = nullptr;
  int secondsLeft_ = 0;
  int showing_ = 0;  // which showing the countdown ticks belong to
  bool shown_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace freecell::services
