#pragma once
// The goal popup: the player's rank with its bar, and the goals held. Once
// it has faded in it collects every finished goal: the cards pop, a pause,
// then one after the other each is paid (its rank points fill the bar),
// folds away and a freshly drawn goal slides into the list. Automatic
// rotation is held meanwhile, and the popup answers (close, background,
// back key) only once the collection is over.
//
// Opened with [goals (vector<GoalPickup>), rank (MineRankData)].
// At the top rank (requirement 0) the bar is full and its text hidden.
// In developer builds the 0 key adds 4 rank points while it is open.

#include <array>
#include <vector>

#include "base/Event.h"
#include "content/audio/TypeSound.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "model/GoalPickup.h"
#include "model/MineRankData.h"
#include "popups/framework/PopupBase.h"

namespace freecell::engine {
class ParticleEmitter;
class TextView;
}  // namespace freecell::engine
namespace freecell::ui {
class Button;
class ProgressBar;
}  // namespace freecell::ui

namespace freecell::popups {

class GoalItemView;

class PopupGoal final : public PopupBase {
 public:
  static constexpr float kPauseSeconds = 2.0f;       // the finished cards shine before paying
  static constexpr float kBetweenGoals = 0.65f;
  static constexpr float kSubstituteDelay = 0.4f;
  static constexpr float kSubstituteSeconds = 0.2f;
  static constexpr float kBarSeconds = 0.1f;
  static constexpr float kFillSeconds = 0.2f;        // a rank-up fills the bar
  static constexpr int kDeveloperPoints = 4;

  struct Layout {
    engine::Node* Root = nullptr;
    engine::Node* List = nullptr;
    engine::TextView* Title = nullptr;
    engine::TextView* Progress = nullptr;
    ui::ProgressBar* Slider = nullptr;
    engine::ParticleEmitter* Effect = nullptr;
    ui::Button* Close = nullptr;
    std::vector<GoalItemView*> Items;  // _listGoalItemView
    std::vector<GoalItemView*> Fakes;  // _listGoalItemFake
    engine::Node* FakeRect = nullptr;
  };

  // The bar's value for a rank: full when there is nothing left to reach.
  static float Fraction(const MineRankData& rank);

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;
  void OnCustomUpdate() override;
  void OnBackKey() override { ClickClose(); }

  // Close (either layout), the background and the back key; false when
  // the guard refused.
  bool ClickClose();

  bool IsCollecting() const { return collecting_; }
  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }
  const Layout& Shown() const { return layouts_[IsShownPortrait() ? 0 : 1]; }
  const MineRankData& Rank() const { return _mineRank; }

 protected:
  void OnDisable() override;

 private:
  void Build(Layout& layout, bool portrait);
  Layout& Current() { return layouts_[IsShownPortrait() ? 0 : 1]; }
  void RefreshRankTitle();
  void LoadGoals(const std::vector<GoalPickup>& goals);
  void ResetFakes();
  void ReloadGoals();
  void OnUpdateNewRankData(const MineRankData& rank);
  engine::Routine Collect();
  void EndCollection();
  void BlockRotation(bool block);
  void PlaySound(TypeSound type);

  std::array<Layout, 2> layouts_;
  MineRankData _mineRank;
  std::vector<GoalPickup> _listGoalPickup;
  engine::TweenHandle _tweenFill;
  ScopedSubscription rankChanged_;
  bool collecting_ = false;
  bool substituteArrived_ = false;
};

}  // namespace freecell::popups
