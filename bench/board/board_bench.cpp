// Frame CPU time of the board screen with the software renderer, drawing
// every frame: during the deal animation and during a drag, portrait and
// landscape; and how many views were created during play (should be 0).
// Figures only: this program never fails on time.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <vector>

#include "app/GameApp.h"
#include "support/FrameFigures.h"
#include "board/views/CardView.h"
#include "engine/platform/Headless.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using namespace freecell;

constexpr float kDealSeconds = 2.0f;
constexpr int kDragFrames = 120;
constexpr float kDragReach = 2.5f;  // world units the finger travels

using bench::CpuMs;
using bench::Summarise;

void Print(const char* shape, const char* phase, const bench::FrameFigures& f) {
  std::printf("%-10s %-6s frames %4zu  cpu ms/frame mean %6.2f  p95 %6.2f  max %6.2f\n", shape, phase, f.frames,
              f.mean, f.p95, f.max);
}

void Run(const char* shape, int width, int height) {
  engine::HeadlessHarness::Options options;
  options.width = width;
  options.height = height;
  options.drawEveryFrame = true;
  engine::HeadlessHarness h(options);
  const auto folder = std::filesystem::temp_directory_path() / ("freecell-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  {
    app::GameAppOptions appOptions;
    appOptions.DataFolder = FREECELL_DATA_DIR;
    appOptions.PrivateFolder = folder;
    appOptions.RandomSeed = 7;
    app::GameApp game(h.GetEngine(), appOptions);
    game.Start();
    h.Frames(3);  // pictures load, the deal is laid out

    std::vector<double> deal;
    const int dealFrames = static_cast<int>(kDealSeconds / engine::HeadlessHarness::kFrame);
    for (int i = 0; i < dealFrames; ++i) {
      const double t0 = CpuMs();
      h.Frame();
      deal.push_back(CpuMs() - t0);
    }
    Print(shape, "deal", Summarise(deal));

    board::BoardGame& board = game.Board();
    board::CardView* card = nullptr;
    for (board::CardView* c : board.Pool().ListCardViewUsing()) {
      if (board.Controller().IsCanDragCard(c->Id) && c->StackedCard() == nullptr) card = c;
    }
    std::vector<double> drag;
    if (card != nullptr) {
      const Vec2 from = card->GetNode().WorldPosition();
      h.PressPixel(h.GetScene().Screen().WorldToPixel(from));
      for (int i = 0; i < kDragFrames; ++i) {
        const float t = static_cast<float>(i) / kDragFrames;
        h.GetEngine().GetInput().PushPointerMove(
            h.GetScene().Screen().WorldToPixel(from + Vec2{kDragReach * t, -kDragReach * t}));
        const double t0 = CpuMs();
        h.Frame();
        drag.push_back(CpuMs() - t0);
      }
      h.Release();
      h.Advance(1.0f);
    }
    Print(shape, "drag", Summarise(drag));
    std::printf("%-10s views created during play: %zu\n", shape, board.Pool().CreatedWhilePlaying());
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

int main() {
  Run("portrait", 540, 960);
  Run("landscape", 960, 540);
  return 0;
}
