// What the board screen costs, as shares of a 60 Hz frame (16.7 ms):
//   - a frame while a card is dragged and a frame of a still board, at a
//     common phone's 1080 x 1920 and at 540 x 960, with the software
//     renderer and (where one opens, e.g. under Xvfb) the accelerated one;
//   - an idle board in real time: the share of one core the running game
//     takes while nothing moves (the loop as the game runs it);
//   - views created during play (should be 0).
// Wall-clock time per frame, the median of the frames measured. Figures
// only: this program never fails on time.
//
//   board_bench                  every row
//   xvfb-run -a board_bench      the accelerated rows too
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "app/GameApp.h"
#include "board/views/CardView.h"
#include "engine/platform/Display.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using namespace freecell;
using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kDragFrames = 90;
constexpr int kStillFrames = 60;
// The deal lands, the background solver judges it (up to its 5 s limit)
// and the portrait bottom bar slides away (after 10 s).
constexpr int kSettleSeconds = 12;
constexpr float kDragReach = 2.5f;  // world units the finger travels

double Median(std::vector<double> ms) {
  if (ms.empty()) return 0.0;
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

std::filesystem::path FreshFolder(const char* what) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("freecell-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

app::GameAppOptions AppOptions(const std::filesystem::path& folder) {
  app::GameAppOptions o;
  o.DataFolder = FREECELL_DATA_DIR;
  o.PrivateFolder = folder;
  o.RandomSeed = 7;
  return o;
}

engine::EngineOptions Headless(int width, int height, engine::DisplayOptions::RendererChoice renderer) {
  engine::EngineOptions e;
  e.headless = true;
  e.audio = false;
  e.backgroundThreads = false;
  e.drawEveryFrame = true;
  e.display.width = width;
  e.display.height = height;
  e.display.renderer = renderer;
  e.privateFolder = FreshFolder("device");
  return e;
}

void Row(const char* what, const char* renderer, int width, int height, double ms) {
  std::printf("%-34s %-9s %4dx%-4d %7.2f ms  %6.0f %% of a 60 Hz frame\n", what, renderer, width, height, ms,
              100.0 * ms / kFrameMs);
}

// One timed frame of the engine on its manual clock.
double TimedFrame(engine::Engine& e) {
  e.ManualTime()->Advance(1.0 / 60.0);
  const auto t0 = Clock::now();
  e.RunFrame();
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void Frames(engine::Engine& e, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) TimedFrame(e);
}

// Drag and still frames of the board at one size and renderer.
void BoardFrames(int width, int height, engine::DisplayOptions::RendererChoice choice) {
  const auto folder = FreshFolder("board");
  {
    engine::Engine e(Headless(width, height, choice));
    engine::Display* display = e.GetDisplay();
    if (display == nullptr) return;
    const bool software = display->IsSoftware();
    if (choice == engine::DisplayOptions::RendererChoice::Accelerated && software) {
      std::printf("%-34s no accelerated renderer here (try xvfb-run -a)\n", "board frame");
      return;
    }
    const char* renderer = software ? "software" : "accel";
    app::GameApp game(e, AppOptions(folder));
    game.Start();
    Frames(e, 1.0);
    e.GetInput().PushKey(engine::Key::Back);  // the rules over a new player's first deal
    Frames(e, 3.0);

    std::vector<double> still;
    for (int i = 0; i < kStillFrames; ++i) still.push_back(TimedFrame(e));

    board::BoardGame& board = game.Board();
    board::CardView* card = nullptr;
    for (board::CardView* c : board.Pool().ListCardViewUsing()) {
      if (board.Controller().IsCanDragCard(c->Id) && c->StackedCard() == nullptr) card = c;
    }
    std::vector<double> drag;
    if (card != nullptr) {
      const engine::ScreenMetrics& screen = e.GetScene().Screen();
      const Vec2 from = card->GetNode().WorldPosition();
      e.GetInput().PushPointerDown(screen.WorldToPixel(from));
      TimedFrame(e);
      for (int i = 0; i < kDragFrames; ++i) {
        const float t = static_cast<float>(i) / kDragFrames;
        e.GetInput().PushPointerMove(screen.WorldToPixel(from + Vec2{kDragReach * t, -kDragReach * t}));
        drag.push_back(TimedFrame(e));
      }
      e.GetInput().PushPointerUp(screen.WorldToPixel(from + Vec2{kDragReach, -kDragReach}));
      Frames(e, 1.0);
    }
    Row("board frame, card dragged", renderer, width, height, Median(drag));
    Row("board frame, still board", renderer, width, height, Median(still));
    if (width == 1080) std::printf("views created during play: %zu\n", board.Pool().CreatedWhilePlaying());
  }
  std::filesystem::remove_all(folder);
}

// The running game (real time, the loop as the game runs it) left alone:
// the share of a core it takes once the deal has landed.
void IdleBoard(int width, int height) {
  const auto folder = FreshFolder("idle");
  {
    engine::EngineOptions options;
    options.audio = false;
    options.display.width = width;
    options.display.height = height;
    options.display.hidden = true;
    options.display.vsync = false;
    options.privateFolder = FreshFolder("idle-device");
    engine::Engine e(options);
    if (e.GetDisplay() == nullptr) return;
    const std::string renderer = e.GetDisplay()->IsSoftware() ? "software" : "accel";
    app::GameApp game(e, AppOptions(folder));
    game.Start();
    e.GetInput().PushKey(engine::Key::Back);
    std::atomic<double> share{0.0};
    std::thread watch([&] {
      std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));  // dealt, landed, the solver done
      const std::clock_t cpu0 = std::clock();
      const auto wall0 = Clock::now();
      std::this_thread::sleep_for(std::chrono::seconds(3));
      const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
      share = cpu / std::chrono::duration<double>(Clock::now() - wall0).count();
      e.Delays().Post([&e] { e.Quit(); });
    });
    e.Run();
    watch.join();
    std::printf("%-34s %-9s %4dx%-4d %7.3f of a core\n", "idle board (nothing moves)", renderer.c_str(), width,
                height, share.load());
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const bool window = std::getenv("DISPLAY") != nullptr;
  if (!window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const bool idleOnly = argc > 1 && std::string(argv[1]) == "--idle";
  using Choice = engine::DisplayOptions::RendererChoice;
  if (!idleOnly) {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{540, 960}}) {
      BoardFrames(w, h, Choice::Software);
      if (window) BoardFrames(w, h, Choice::Accelerated);
    }
  }
  IdleBoard(1080, 1920);
  return 0;
}
