#pragma once
// The win circle: the "YOU WIN!" logo springs up inside two rings, the
// cards deal themselves edge-on around them (17 inside, 35 outside), turn
// face on, rest, and the rings swallow them. Runs about five seconds and
// then ends, which reports the completion.
#include <vector>

#include "cinematics/Cinematic.h"
#include "base/Geometry.h"

namespace freecell::engine {
class Node;
}

namespace freecell::cinematics {

class WinCircleCinematic final : public Cinematic {
 public:
  static constexpr int kFirstCircleCards = 17;
  static constexpr int kSecondCircleCards = 35;
  static constexpr float kStartWait = 0.3f;
  static constexpr float kLogoGrowSeconds = 1.0f;
  static constexpr float kRingGrowDelay = 0.3f;
  static constexpr float kRingGrowSeconds = 0.2f;
  static constexpr float kBeforeCardsWait = 0.5f;
  static constexpr float kCardTurnSeconds = 0.4f;
  static constexpr float kCardInterval = 0.1f / kFirstCircleCards;
  static constexpr float kShowSeconds = 3.5f;
  static constexpr float kRingShrinkSeconds = 0.3f;
  static constexpr float kLogoShrinkDelay = 0.1f;
  static constexpr float kLogoShrinkSeconds = 0.15f;
  static constexpr float kShrinkWait = 0.4f;

  using Cinematic::Cinematic;
  const char* Name() const override { return "win circle"; }
  void Build(engine::Node* root) override;
  engine::Routine Run() override;
  void End() override;

  // The points the cards sit on, made once (see InitCinematic).
  const std::vector<engine::Node*>& FirstCircle() const { return listTargetCircle1_; }
  const std::vector<engine::Node*>& SecondCircle() const { return listTargetCircle2_; }
  engine::Node* Container() const { return container_; }
  engine::Node* LogoTrans() const { return logoTrans_; }

 private:
  // Makes the points the first time and places them for this screen.
  void InitCinematic();
  void PlaceCircle(std::vector<engine::Node*>& points, engine::Node* ring, Vec2 start, int count,
                   float pointScale);
  void DealCard(engine::Node* card, engine::Node* point, float scale);

  engine::Node* container_ = nullptr;
  engine::Node* logoTrans_ = nullptr;
  engine::Node* rectFirstCircle_ = nullptr;
  engine::Node* rectSecondCircle_ = nullptr;
  engine::Node* imgCardCircle1_ = nullptr;  // carry the cards' scales
  engine::Node* imgCardCircle2_ = nullptr;
  std::vector<engine::Node*> listTargetCircle1_;
  std::vector<engine::Node*> listTargetCircle2_;
};

}  // namespace freecell::cinematics
