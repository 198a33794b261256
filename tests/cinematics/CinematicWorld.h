#pragma once
// The cinematic manager on the headless harness over a stand-in board: four
// foundations holding 13 card-sized nodes each (a face child like the
// board's cards), a bar kept at the bottom in landscape, and services that
// count what the cinematics ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cinematics/CinematicManager.h"
#include "engine/platform/Headless.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Tween.h"

namespace freecell::cinematics::testing {

struct ScreenShape {
  const char* name;
  int width, height;
};

// Phones and tablets, both ways up, at half their pixel size.
inline constexpr ScreenShape kScreenShapes[] = {
    {"9x16", 540, 960},  {"9x19.5", 540, 1170}, {"3x4", 768, 1024}, {"2x3", 640, 960},
    {"16x9", 960, 540},  {"19.5x9", 1170, 540}, {"4x3", 1024, 768}, {"3x2", 960, 640},
};

class CinematicWorld {
 public:
  static constexpr int kFoundations = 4;
  static constexpr int kCardsPerFoundation = 13;
  static constexpr Vec2 kCardSize{126, 176};
  static constexpr float kLandscapeBar = 124.0f;  // layout units, as the board's

  explicit CinematicWorld(ScreenShape shape = kScreenShapes[0])
      : h(Options(shape)), bottomReserve(shape.width > shape.height ? kLandscapeBar : 0.0f) {
    engine::Node* canvas = h.Canvas();
    for (int f = 0; f < kFoundations; ++f) {
      engine::Node* foundation = canvas->CreateChild("Foundation" + std::to_string(f));
      foundation->SetSizeDelta(kCardSize);
      foundation->SetPosition({-400.0f + f * 140.0f, 700.0f});
      for (int r = 0; r < kCardsPerFoundation; ++r) {
        engine::Node* card = foundation->CreateChild("Card" + std::to_string(f * kCardsPerFoundation + r));
        card->SetSizeDelta(kCardSize);
        card->CreateChild("Face")->Stretch();
        cards.push_back(card);
      }
    }
    CinematicServices services;
    services.WinStreak = [this] { return winStreak; };
    services.PlayWinningSound = [this] { ++winningSounds; };
    services.OrientationSetting = [this] { return setting; };
    services.BottomReserve = [this] { return bottomReserve; };
    services.RandomSeed = 5;
    engine::Node* node = canvas->CreateChild("Cinematics");
    node->Stretch();
    manager = &node->Add<CinematicManager>(std::move(services));
    manager->Build();
  }

  static engine::HeadlessHarness::Options Options(ScreenShape shape) {
    engine::HeadlessHarness::Options o;
    o.width = shape.width;
    o.height = shape.height;
    return o;
  }

  void Play(int index) {
    manager->SetTestIndex(index);
    manager->Play(cards, [this] { ++completions; });
  }

  // Frames until the completion is reported, at most `limit` seconds; the
  // seconds it took, or a negative number when it never came.
  float AdvanceUntilCompleted(float limit) {
    const int before = completions;
    const double start = h.Time();
    while (h.Time() - start < limit) {
      h.Frame();
      if (completions != before) return static_cast<float>(h.Time() - start);
    }
    return -1.0f;
  }

  int ShownCards() const {
    int shown = 0;
    for (const engine::Node* card : cards) shown += card->ActiveInTree() ? 1 : 0;
    return shown;
  }

  // Shown cards whose corners leave the screen or reach into the bar.
  std::vector<std::string> CardsOffScreen() {
    std::vector<std::string> off;
    const engine::ScreenMetrics& screen = h.GetScene().Screen();
    const float w = static_cast<float>(screen.PixelWidth());
    const float ht = static_cast<float>(screen.PixelHeight()) * (1.0f - bottomReserve / h.Canvas()->Size().y);
    for (const engine::Node* card : cards) {
      if (!card->ActiveInTree()) continue;
      const Rect r = card->LocalRect();
      for (Vec2 corner : {r.Min(), r.Max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
        const Vec2 p = screen.WorldToPixel(card->LocalToWorld(corner));
        if (p.x < -0.5f || p.y < -0.5f || p.x > w + 0.5f || p.y > ht + 0.5f) {
          off.push_back(card->Name());
          break;
        }
      }
    }
    return off;
  }

  engine::HeadlessHarness h;
  float bottomReserve;
  std::vector<engine::Node*> cards;
  CinematicManager* manager = nullptr;
  int completions = 0;
  int winStreak = 0;
  int winningSounds = 0;
  Orientation setting = Orientation::POTRAIT;
};

}  // namespace freecell::cinematics::testing
