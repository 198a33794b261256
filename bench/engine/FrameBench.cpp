// The CPU cost of one frame of a busy board-sized scene: 300 card sprites
// (from one packed atlas, every one moving, a third also turning and
// scaling) and 24 texts (one changing every frame, like a clock), on a
// 1080 x 1920 window. Run with the software renderer and, where one exists,
// the accelerated renderer; "update only" is the same scene without drawing.
//
// Figures are printed (pct_60Hz: the frame as a share of a 60 Hz frame);
// nothing fails on time. Under xvfb-run the accelerated row runs too.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Engine.h"
#include "engine/platform/Resources.h"
#include "engine/render/NumberFormat.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"

namespace freecell::engine {
namespace {

// Builds one animated scene per benchmark run and times how long the engine takes to step it. A
// BusyScene sets up the engine, cards, texts and endless tweens, and its Frame moves manual time
// on, changes one text and runs the engine once. RunFrames rejects an unusable display, warms the
// scene up, then times Frame in the benchmark loop and derives the counters. The registered
// benchmarks differ only in renderer, drawing and turning.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 300;
constexpr int kTexts = 24;

// Each face is named by its index, "0" to "51", and the scene looks faces up by that name, so the
// two must stay in step.
AtlasPtr CardFaces() {
  std::vector<NamedImage> faces;
  for (int i = 0; i < 52; ++i) {
    Image face(126, 176, Color::White());
    const Color ink = (i % 4) >= 2 ? Color{200, 30, 40, 255} : Color{20, 20, 20, 255};
    for (int y = 8; y < 40; ++y)
      for (int x = 8; x < 40; ++x) face.Set(x, y, ink);
    faces.push_back({std::to_string(i), std::move(face), {}});
  }
  return PackAtlas("faces", faces);
}

struct BusyScene {
  BusyScene(DisplayOptions::RendererChoice renderer, bool draw, bool turning) {
    // The final 0 keeps a value already in the environment, so a caller can still choose the
    // driver. Both variables must be set before the Engine is constructed below.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineOptions options;
    options.headless = true;
    options.drawEveryFrame = draw;
    options.audio = false;
    options.display.width = kWidth;
    options.display.height = kHeight;
    options.display.renderer = renderer;
    engine = std::make_unique<Engine>(options);
    Node* canvas = engine->GetScene().AddCanvas("Main");
    const AtlasPtr faces = CardFaces();
    for (int i = 0; i < kSprites; ++i) {
      Node* card = canvas->CreateChild("Card");
      card->SetSize({126, 176});
      // Fills 15 columns by 20 rows: x runs from -470 to 468 and y from 860 down to -774, so
      // neighbours overlap.
      card->SetPosition({-470.0f + (i % 15) * 67, 860.0f - (i / 15) * 86});
      card->Add<ImageView>(faces->Find(std::to_string(i % 52)));
      auto& tweens = engine->Tweens();
      // Durations cycle through seven values from 1.0 to 1.6 seconds, so the cards don't all move
      // in step. The endless yoyo keeps them moving however many iterations run.
      tweens.Move(card, card->Position() + Vec2{120, -200}, 1.0f + (i % 7) * 0.1f)
          .SetEase(Ease::InOutCubic)
          .SetLoops(-1, LoopType::Yoyo);
      if (turning && i % 3 == 0) {
        tweens.Rotate(card, 30, 0.8f).SetLoops(-1, LoopType::Yoyo);
        tweens.Scale(card, 1.2f, 0.6f).SetLoops(-1, LoopType::Yoyo);
      }
    }
    for (int i = 0; i < kTexts; ++i) {
      Node* label = canvas->CreateChild("Text");
      label->SetSize({400, 60});
      label->SetPosition({-300.0f + (i % 2) * 600, -900.0f + (i / 2) * 70});
      auto& text = label->Add<TextView>("<color=#FFD54F>Score</color> " + FormatThousands(1000 * i), 40, Color::White());
      if (i == 0) clock = &text;
    }
  }

  void Frame() {
    // A fixed step makes the animation advance equally per frame, however long a frame really
    // takes.
    engine->ManualTime()->Advance(1.0 / 60.0);
    clock->SetText(FormatThousands(++frames));
    engine->RunFrame();
  }

  std::unique_ptr<Engine> engine;
  // Points at the first text, which lives in the engine's scene, so it must not be used after the
  // engine is gone.
  TextView* clock = nullptr;
  long long frames = 0;
};

void RunFrames(benchmark::State& state, DisplayOptions::RendererChoice renderer, bool draw, bool turning = true) {
  BusyScene scene(renderer, draw, turning);
  Display* display = scene.engine->GetDisplay();
  if (!display) {
    state.SkipWithError("no display could be opened");
    return;
  }
  // Without this check, a fallback to software would be reported as an accelerated result.
  if (renderer == DisplayOptions::RendererChoice::Accelerated && display->IsSoftware()) {
    state.SkipWithError("no accelerated renderer here");
    return;
  }
  for (int i = 0; i < 10; ++i) scene.Frame();  // textures uploaded, text rasterised
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) scene.Frame();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // For example, 500 iterations in 2000 ms give 4 ms a frame, which is 24% of 16.67 ms. Zero
  // iterations give 0 instead of a division by zero.
  state.counters["pct_60Hz"] = state.iterations() > 0 ? 100.0 * ms / static_cast<double>(state.iterations()) / (1000.0 / 60.0) : 0.0;
  state.SetLabel(draw ? display->RendererName() : "no drawing");
  state.counters["draw_calls"] = draw ? display->DrawCallsLastFrame() : 0;
  // As a rate, the iteration count is divided by elapsed time, which UseRealTime makes wall-clock
  // time.
  state.counters["fps_equiv"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FrameSoftware(benchmark::State& state) { RunFrames(state, DisplayOptions::RendererChoice::Software, true); }
void BM_FrameSoftwareNoTurning(benchmark::State& state) {
  RunFrames(state, DisplayOptions::RendererChoice::Software, true, false);
}
void BM_FrameAccelerated(benchmark::State& state) {
  RunFrames(state, DisplayOptions::RendererChoice::Accelerated, true);
}
void BM_UpdateOnly(benchmark::State& state) { RunFrames(state, DisplayOptions::RendererChoice::Software, false); }

BENCHMARK(BM_UpdateOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameSoftwareNoTurning)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameAccelerated)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace freecell::engine

BENCHMARK_MAIN();
