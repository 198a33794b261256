#pragma once
// One goal card of the goal popup: the goal's text, its reward in rank
// points and, once met, a glow and a done mark. While the popup collects it
// pops (Highlight), then folds away (CallReplaceNewGoal) to make room for
// the goal drawn in its place.
//
// The card's first child is the part that pops; the card itself folds
// (height and vertical scale to 0, the flat stand-in for a turn about the
// horizontal axis).

#include <functional>
#include <string>

#include "base/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "model/GoalPickup.h"
#include "ui/Skin.h"

namespace freecell::engine {
class ImageView;
class OpacityGroup;
class ParticleEmitter;
class TextView;
}  // namespace freecell::engine

namespace freecell::popups {

class GoalItemView final : public engine::Behaviour {
 public:
  static constexpr float kHeightPotrait = 160.0f;
  static constexpr float kHeightLandscape = 120.0f;
  static constexpr float kBottomScaleDone = 1.0f;
  static constexpr float kBottomScaleDoing = 0.75f;
  static constexpr float kPopFrom = 0.85f;
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kLeaveSeconds = 0.2f;

  // A card of `width` under `parent`; `onFolded` runs once it has folded away
  // (the popup plays its sound).
  static GoalItemView& Create(engine::Node* parent, const std::string& name, const ui::Skin& skin, float width,
                              bool isPotrait, std::function<void()> onFolded);

  void InitItem(const GoalPickup& goal);
  void Reset();
  void Highlight();
  void CallReplaceNewGoal();

  const GoalPickup& Data() const { return _data; }
  void SetHome(Vec2 home) { _rectStart = home; }
  Vec2 Home() const { return _rectStart; }
  float RestHeight() const { return _isItemPotrait ? _heightPotrait : _heightLandscape; }

  // What the card shows (tests and screenshots).
  engine::TextView& Description() const { return *description_; }
  engine::TextView& Reward() const { return *reward_; }
  engine::Node& BottomPart() const { return *bottom_; }
  engine::Node& DoneMark() const { return *doneMark_; }
  engine::Node& Glow() const { return *glow_; }
  engine::Node& Pop() const { return *firstChild_; }
  bool IsHighlighted() const;

 protected:
  void OnEnable() override;

 private:
  void KillTweens();

  GoalPickup _data;
  engine::OpacityGroup* fade_ = nullptr;
  engine::Node* firstChild_ = nullptr;
  engine::Node* bottom_ = nullptr;
  engine::Node* glow_ = nullptr;
  engine::Node* lineGlow_ = nullptr;
  engine::Node* doneMark_ = nullptr;
  engine::TextView* description_ = nullptr;
  engine::TextView* reward_ = nullptr;
  engine::ParticleEmitter* highlight_ = nullptr;
  bool _isItemPotrait = true;
  float _heightPotrait = kHeightPotrait;
  float _heightLandscape = kHeightLandscape;
  Vec2 _rectStart;
  std::function<void()> onFolded_;
  engine::TweenHandle tweenPop_, tweenHeight_, tweenTurn_;
};

}  // namespace freecell::popups
