/*
 * Fills its node with a row of coin sprites once, then loops them upward while a win is shown.
 * Build leaves the node inactive; Play resets and restarts every child, and Stop ends the tweens
 * and hides the node. The rises loop without end, so they run until one of these two kills them.
 */
#include "board/effects/WinSparks.h"

#include <string>

#include "board/BoardContext.h"
#include "content/SpriteManager.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace freecell::board {

namespace {
constexpr Color kSparkColor{255, 215, 90, 255};
constexpr float kSparkSize = 28.0f;
constexpr float kRise = 900.0f;   // layout units a spark travels
constexpr int kWaves = 6;         // sparks leave in this many waves
constexpr float kWaveDelay = 0.1f;
constexpr float kMinRise = 0.6f;  // of kRise; the rest varies by spark
}  // namespace

void WinSparks::Build() {
  engine::Node& root = GetNode();
  root.Stretch();
  for (int i = 0; i < kCount; ++i) {
    engine::Node* spark = root.CreateChild("Spark" + std::to_string(i));
    // Centres the sparks in 24 equal strips of the width: the first sits at 0.5/24, the last at
    // 23.5/24.
    spark->SetAnchor({(i + 0.5f) / kCount, 0});
    spark->SetSizeDelta({kSparkSize, kSparkSize});
    spark->Add<engine::ImageView>(context_.Sprites ? context_.Sprites->Ui("Coin") : nullptr, kSparkColor);
  }
  root.SetActive(false);
}

void WinSparks::Play() {
  engine::Node& root = GetNode();
  isPlaying_ = true;
  root.SetActive(true);
  root.SetAsLastSibling();
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    engine::Node* spark = root.Child(i);
    Tweens().KillAll(spark);
    spark->SetPosition({0, 0});
    const float delay = static_cast<float>(i % kWaves) * kWaveDelay;
    // Steps through 0, 0.5, 1, 0.25, 0.75 and repeats, so neighbours rise 540, 720, 900, 630 and
    // 810 units.
    const float spread = static_cast<float>((i * 7) % 5) / 4.0f;  // a fixed scatter, the same every win
    Tweens()
        .MoveY(spark, kRise * (kMinRise + (1.0f - kMinRise) * spread), kSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetDelay(delay)
        .SetLoops(-1, engine::LoopType::Restart);
  }
}

void WinSparks::Stop() {
  isPlaying_ = false;
  engine::Node& root = GetNode();
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    // Without a loop the tweens are left alone, but the node is still hidden.
    if (Loop()) Tweens().KillAll(root.Child(i));
  }
  root.SetActive(false);
}

}  // namespace freecell::board
