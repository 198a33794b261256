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

#include <vector>

#include "base/Event.h"
#include "content/audio/TypeSound.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "model/GoalPickup.h"
#include "model/MineRankData.h"
#include "popups/framework/LayoutPopup.h"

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

struct PopupGoalLayout {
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

class PopupGoal final : public LayoutPopup<PopupGoalLayout> {
 public:
  static constexpr float kPauseSeconds = 2.0f;       // the finished cards shine before paying
  static constexpr float kBetweenGoals = 0.65f;
  static constexpr float kSubstituteDelay = 0.4f;
  static constexpr float kSubstituteSeconds = 0.2f;
  static constexpr float kBarSeconds = 0.1f;
  static constexpr float kFillSeconds = 0.2f;        // a rank-up fills the bar
  static constexpr int kDeveloperPoints = 4;

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;
  void OnCustomUpdate() override;
  void OnBackKey() override { ClickClose(); }

  // Close (either layout), the background and the back key; false when
  // the guard refused.
  bool ClickClose();

  bool IsCollecting() const { return collecting_; }
  const MineRankData& Rank() const { return _mineRank; }

 protected:
  void OnDisable() override;
  void Build(Layout& layout, bool portrait) override;

 private:
  void RefreshRankTitle();
  void LoadGoals(const std::vector<GoalPickup>& goals);
  void ResetFakes();
  void ReloadGoals();
  void OnUpdateNewRankData(const MineRankData& rank);
  engine::Routine Collect();
  void EndCollection();
  void BlockRotation(bool block);
  void PlaySound(TypeSound type);

  MineRankData _mineRank;
  std::vector<GoalPickup> _listGoalPickup;
  engine::TweenHandle _tweenFill;
  ScopedSubscription rankChanged_;
  bool collecting_ = false;
  bool substituteArrived_ = false;
};

}  // namespace freecell::popups
