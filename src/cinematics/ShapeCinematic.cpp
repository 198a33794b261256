/*
 * Runs the fixed sequence of a shape show: place the targets, gather the packs, travel, rest, hide
 * and raise the end. A subclass supplies the two points and may replace Travel, which Run awaits.
 * Card i belongs to pack PackOf(i), and targets are numbered past the last one and wrapped in
 * MoveToTarget, so callers simply add their steps. Build must have made the shape node before Run.
 */
#include "cinematics/ShapeCinematic.h"

#include <algorithm>
#include <string>

#include "cinematics/CinematicManager.h"
#include "cinematics/PhysicsUtils.h"
#include "engine/scene/Node.h"

namespace freecell::cinematics {

using engine::Node;

void ShapeCinematic::Build(Node* root) {
  shape_ = root->CreateChild(std::string(Name()) + "Shape");
  shape_->SetSizeDelta({0, 0});
  shape_->SetActive(false);
}

// With 52 cards and 12 targets a pack is 4; card 51 would give pack 12, so it is clamped to 11,
// which ends up with 8 cards.
int ShapeCinematic::PackOf(int i, int count) const { return std::min(i / Pack(count), totalItem_ - 1); }

Node* ShapeCinematic::Card(int i) const { return manager_.CardViews()[static_cast<std::size_t>(i)]; }

int ShapeCinematic::CardCount() const { return static_cast<int>(manager_.CardViews().size()); }

void ShapeCinematic::PlaceTargets() {
  // The nodes are made once, but their positions are set again on every run because the layout may
  // have changed.
  if (listTarget_.empty()) {
    for (int i = 0; i < totalItem_; ++i) {
      Node* target = shape_->CreateChild("Target" + std::to_string(i));
      target->SetSizeDelta({0, 0});
      listTarget_.push_back(target);
    }
  }
  // The shape sits on the canvas centre, as the card holder does, so a
  // target's position is where the cards go.
  const ShapePoints points = Points(manager_.Layout());
  for (int i = 0; i < totalItem_; ++i) {
    listTarget_[static_cast<std::size_t>(i)]->SetPosition(
        PhysicsUtils::PointOnCircle(points.MidPos, points.PosStart, i, totalItem_));
  }
}

engine::TweenHandle ShapeCinematic::MoveToTarget(int i, int target, float seconds) {
  // Pack 11 moving on by one asks for target 12, which wraps to 0.
  const Node* to = listTarget_[static_cast<std::size_t>(target % totalItem_)];
  return manager_.Tweens().Move(Card(i), to->Position(), seconds).SetEase(engine::Ease::Linear);
}

engine::Routine ShapeCinematic::Run() {
  CinematicManager& m = manager_;
  PlaceTargets();
  shape_->SetActive(true);
  co_await engine::NextFrame{};
  const int count = CardCount();
  for (int i = count - 1; i >= 0; --i) {
    CinematicManager::AttachCard(Card(i), m.CardHolder());
    m.ShowCard(Card(i), true);
  }
  co_await engine::Seconds{kBeforeGatherWait};

  engine::TweenHandle last;
  // The moves start together and last equally long, so the end of the last one stands for them
  // all.
  for (int i = 0; i < count; ++i) last = MoveToTarget(i, PackOf(i, count), kGatherSeconds);
  co_await engine::Until{[&last] { return !last.IsActive(); }};
  co_await engine::Seconds{kAfterGatherWait};

  co_await Travel();
  co_await engine::Seconds{kRestSeconds};
  for (Node* card : m.CardViews()) m.ShowCard(card, false);
  m.RaiseEnd();
}

engine::Routine ShapeCinematic::Travel() {
  const int count = CardCount();
  const int pack = Pack(count);
  // A show cut short leaves a partial count behind, so it starts again from zero.
  hopsDone_ = 0;
  for (int i = 0; i < count; ++i) {
    // In a pack of 4 the cards wait 0, 0.03, 0.06 and 0.09 s. The first target is the one after
    // the pack's own, where the card already lies.
    manager_.StartRoutine(Hop(i, PackOf(i, count) + 1, static_cast<float>(i % pack) * kHopStagger));
  }
  co_await engine::Until{[this, count] { return hopsDone_ >= count; }};
}

engine::Routine ShapeCinematic::Hop(int i, int firstTarget, float delay) {
  co_await engine::Seconds{delay};
  for (int hop = 0, target = firstTarget; hop < kHops; ++hop, ++target) {
    const engine::TweenHandle move = MoveToTarget(i, target, kHopSeconds);
    // Each card waits for its own move, so the stagger set at the start carries through the later
    // hops.
    co_await engine::Until{[&move] { return !move.IsActive(); }};
  }
  // Counted once per card, after its last hop; Travel waits for this total.
  ++hopsDone_;
}

// Hides the targets without destroying them, so the next run finds them in listTarget_.
void ShapeCinematic::End() { shape_->SetActive(false); }

}  // namespace freecell::cinematics
