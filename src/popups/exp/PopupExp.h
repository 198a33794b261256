#pragma once
// The experience banner after a win: it slides in from the top, seven coins
// fly from the centre into its rank bar, the bar fills with the win's rank
// points (across a rank-up, with the new title), then it waits a second and
// slides away. Not a typed popup: the manager holds it and it never stacks.
// While it runs, automatic screen rotation is held.
//
// After a rank-up the bar shows the points carried into the new rank over
// the new rank's requirement; at the top rank (requirement 0) the bar is
// full and the value text hidden.

#include <array>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "config/RankData.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "model/MineRankData.h"
#include "popups/framework/PopupContext.h"

namespace freecell::engine {
class OpacityGroup;
class ParticleEmitter;
class TextView;
}  // namespace freecell::engine
namespace freecell::ui {
class ProgressBar;
}

namespace freecell::popups {

class PopupExp final : public engine::Behaviour {
 public:
  static constexpr int kCoins = 7;
  static constexpr float kBannerHidden = 400.0f;
  static constexpr float kBannerShown = 140.0f;
  static constexpr float kBannerInSeconds = 0.2f;
  static constexpr float kBannerOutSeconds = 0.5f;
  static constexpr float kFirstCoinSeconds = 0.8f;
  static constexpr float kCoinSeconds = 0.4f;
  static constexpr float kCoinStagger = 0.05f;
  static constexpr float kBarSeconds = 0.3f;
  static constexpr float kFillPotraitSeconds = 0.1f;
  static constexpr float kFillLandscapeSeconds = 0.2f;
  static constexpr float kLeftoverSeconds = 0.1f;
  static constexpr float kRestSeconds = 1.0f;

  struct Layout {
    engine::OpacityGroup* Group = nullptr;
    engine::Node* Banner = nullptr;
    ui::ProgressBar* Slider = nullptr;
    engine::TextView* Value = nullptr;
    engine::TextView* Title = nullptr;
    engine::Node* CoinTarget = nullptr;
    engine::ParticleEmitter* Effect = nullptr;
    engine::Node* CoinTemplate = nullptr;
    std::vector<engine::Node*> Coins;
  };

  // The two layouts and their coins, hidden.
  void Build(PopupContext& context);

  void ShowExpPopup(const MineRankData& currentRank, int addScore, Vec2 posStart);

  bool IsShowing() const;
  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }
  const std::optional<RankData>& NewRank() const { return _newRank; }

 protected:
  void OnDisable() override;

 private:
  void BuildLayout(Layout& layout, bool portrait);
  bool IsPotrait() const;
  void ApplyOrientation();
  Layout& Current() { return layouts_[IsPotrait() ? 0 : 1]; }
  void SetBars(float value);
  void SetValueTexts(const MineRankData& rank);
  void FlyCoins();
  void MoveBar();
  engine::Routine Close(bool isRankUp);
  void BlockRotation(bool block);

  PopupContext* context_ = nullptr;
  std::array<Layout, 2> layouts_;
  MineRankData _currentRank;
  std::optional<RankData> _newRank;
  MineRankData after_;  // the profile's rank once the points are in
  bool blocking_ = false;
  ScopedSubscription orientation_;
  engine::TweenHandle tweenBanner_, tweenBar_;
};

}  // namespace freecell::popups
