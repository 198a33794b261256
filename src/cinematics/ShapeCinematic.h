#pragma once
// A shape the cards gather on and travel around: `totalItem` targets on the
// circle around MidPos through PosStart, clockwise. The cards go in packs of
// count / totalItem, pack p to target p (a remainder stays with the last
// pack); then the shape's travel runs, the cards rest a second and hide,
// and the cinematic ends. By default the travel is three hops, each card
// one target further every hop, the cards of a pack a little apart.
#include <vector>

#include "cinematics/Cinematic.h"
#include "cinematics/CinematicLayout.h"
#include "engine/time/Tween.h"

namespace freecell::engine {
class Node;
}

namespace freecell::cinematics {

class ShapeCinematic : public Cinematic {
 public:
  static constexpr float kBeforeGatherWait = 0.5f;
  static constexpr float kGatherSeconds = 0.4f;
  static constexpr float kAfterGatherWait = 0.3f;
  static constexpr int kHops = 3;
  static constexpr float kHopSeconds = 0.5f;
  static constexpr float kHopStagger = 0.03f;  // between the cards of a pack
  static constexpr float kRestSeconds = 1.0f;

  ShapeCinematic(CinematicManager& manager, int totalItem) : Cinematic(manager), totalItem_(totalItem) {}
  void Build(engine::Node* root) override;
  engine::Routine Run() override;
  void End() override;

  int TotalItem() const { return totalItem_; }
  // The targets, made the first time the shape plays and kept.
  const std::vector<engine::Node*>& ListTarget() const { return listTarget_; }
  // Cards per pack for `count` cards, and the pack of card i.
  int Pack(int count) const { return count / totalItem_ > 0 ? count / totalItem_ : 1; }
  int PackOf(int i, int count) const;

 protected:
  // This shape's two designed points, from the layout.
  virtual ShapePoints Points(const CinematicLayout& layout) const = 0;
  // After the gather; every card starts on its pack's target.
  virtual engine::Routine Travel();
  // Moves card i to target `target` (wrapping) in a straight line.
  engine::TweenHandle MoveToTarget(int i, int target, float seconds);
  engine::Node* Card(int i) const;
  int CardCount() const;

 private:
  void PlaceTargets();
  engine::Routine Hop(int i, int firstTarget, float delay);

  int totalItem_;
  engine::Node* shape_ = nullptr;
  std::vector<engine::Node*> listTarget_;
  int hopsDone_ = 0;
};

}  // namespace freecell::cinematics
