/*
 * Gathers the cards on a pivot node, fans them by angle and pushes them outwards while the pivot
 * turns. Run owns the spin and the falling moveSpeed; one Drift routine per card reads that shared
 * speed each frame. The cards are children of the pivot, so turning it carries them all.
 */
#include "cinematics/RotateCinematic.h"

#include <algorithm>

#include "cinematics/CinematicManager.h"
#include "cinematics/PhysicsUtils.h"
#include "engine/time/Clock.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace freecell::cinematics {

using engine::Node;

engine::Routine RotateCinematic::Run() {
  CinematicManager& m = manager_;
  const std::vector<Node*>& cards = m.CardViews();
  const int count = static_cast<int>(cards.size());
  co_await engine::NextFrame{};
  for (Node* card : cards) {
    CinematicManager::AttachCard(card, m.RotateCenter());
    m.ShowCard(card, false);
  }

  m.cardDoneMove = 0;
  for (int i = 0; i < count; ++i) {
    Node* card = cards[static_cast<std::size_t>(i)];
    m.ShowCard(card, true);
    m.Tweens().Move(card, {0, 0}, kGatherSeconds);
    // Both tweens last equally long, so counting the rotation alone is enough. For 52 cards the
    // angles fall from about 367 degrees to about 14, roughly 6.9 apart, so no two cards point the
    // same way.
    m.Tweens().Rotate(card, GatherAngle(i, count), kGatherSeconds).OnComplete([&m] { ++m.cardDoneMove; });
    co_await engine::NextFrame{};
  }
  co_await engine::Until{[&m, count] { return m.cardDoneMove >= count; }};

  m.moveSpeed = kStartMoveSpeed;
  for (Node* card : cards) m.StartRoutine(Drift(card));
  const engine::Clock& clock = m.GetClock();
  const double stopAt = clock.Time() + kSpinSeconds;
  while (clock.Time() < stopAt) {
    const float dt = clock.DeltaTime();
    // Over 4 seconds the speed drops from 350 to about 230, so the floor of 150 matters only for a
    // longer spin or a stronger slowdown.
    if (m.moveSpeed > kSlowestMoveSpeed) m.moveSpeed -= kSlowDown * dt;
    m.RotateCenter()->SetRotation(m.RotateCenter()->Rotation() + m.RotateSpeed * dt);
    co_await engine::NextFrame{};
  }
  m.RaiseEnd();
}

engine::Routine RotateCinematic::Drift(Node* card) {
  CinematicManager& m = manager_;
  // Taken once, in the pivot's own frame, so the card keeps to its ray while the pivot spins.
  const Vec2 up = PhysicsUtils::RotateVector({0, 1}, card->Rotation());
  const engine::Clock& clock = m.GetClock();
  for (float out = card->Position().Length(); out < m.moveDistance; out = card->Position().Length()) {
    // The last step is cut to what remains: at 5 units from the limit, a step of 6 becomes 5 and
    // the loop ends.
    const float step = std::min(m.moveSpeed * clock.DeltaTime(), m.moveDistance - out);
    card->SetPosition(PhysicsUtils::PointAtDistance(card->Position(), up, step));
    co_await engine::NextFrame{};
  }
}

void RotateCinematic::End() {
  // The pivot is kept between shows; a leftover angle would tilt the next gather.
  manager_.RotateCenter()->SetRotation(0.0f);
  manager_.moveSpeed = 0.0f;
}

}  // namespace freecell::cinematics
