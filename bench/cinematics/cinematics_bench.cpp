// Frame CPU time of each win cinematic over the faded board, with the
// software renderer drawing every frame at 1080 x 1920 (and 1920 x 1080),
// from the win to the cinematic's end; the busiest one is named. The goal
// is under half a 60 Hz frame. Figures only: this program never fails on time.
//
//   cinematics_bench            every cinematic at both sizes
//   cinematics_bench 2 1080x1920   one cinematic at one size (for a profiler)
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "support/FrameFigures.h"
#include "app/Screenshots.h"
#include "cinematics/BoardCinematics.h"
#include "cinematics/CinematicManager.h"
#include "core/GameController.h"
#include "engine/platform/Headless.h"
#include "persistence/PreferencesStore.h"

namespace {

using namespace freecell;

constexpr float kSetupStep = 0.1f;     // the deal and auto-complete run in coarse frames
constexpr float kDealSeconds = 2.5f;
constexpr float kLongestRun = 10.0f;
constexpr int kRestFrames = 60;
constexpr double kGoalMs = 1000.0 / 60.0 / 2.0;

using bench::CpuMs;
using bench::Summarise;

struct Figures : bench::FrameFigures {
  std::string name;
  double restMean = 0;  // the result popup that follows
};

Figures Run(int width, int height, int index) {
  engine::HeadlessHarness::Options options;
  options.width = width;
  options.height = height;
  options.drawEveryFrame = true;
  engine::HeadlessHarness h(options);
  const auto folder = std::filesystem::temp_directory_path() / ("freecell-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // A player who has seen how to play: the rules popup would otherwise stay
  // open over the whole run and be timed with it.
  std::filesystem::create_directories(folder);
  {
    PreferencesStore preferences(folder);
    preferences.SetInt(GameController::kTutorialKey, 1);
    preferences.Save();
  }
  std::vector<double> ms;
  std::vector<double> rest;  // once the cinematic is over: the result popup over the faded board
  std::string name;
  {
    app::GameAppOptions appOptions;
    appOptions.DataFolder = FREECELL_DATA_DIR;
    appOptions.PrivateFolder = folder;
    appOptions.RandomSeed = 7;
    appOptions.CinematicIndex = index;
    app::GameApp game(h.GetEngine(), appOptions);
    game.Start();
    h.Advance(kDealSeconds, kSetupStep);
    if (app::PlayToCinematic(h, game, kDealSeconds, kSetupStep)) {
      const cinematics::CinematicManager& cinematic = game.Cinematics().Manager();
      name = cinematic.At(index).Name();
      for (float t = 0.0f; t < kLongestRun && cinematic.IsPlaying(); t += engine::HeadlessHarness::kFrame) {
        const double t0 = CpuMs();
        h.Frame();
        ms.push_back(CpuMs() - t0);
      }
      for (int i = 0; i < kRestFrames; ++i) {
        const double t0 = CpuMs();
        h.Frame();
        rest.push_back(CpuMs() - t0);
      }
    }
  }
  std::filesystem::remove_all(folder);
  Figures f;
  static_cast<bench::FrameFigures&>(f) = Summarise(ms);
  f.name = name;
  f.restMean = Summarise(rest).mean;
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  struct Screen {
    std::string name;
    int width, height;
  };
  std::vector<Screen> screens{{"1080x1920", 1080, 1920}, {"1920x1080", 1920, 1080}};
  int first = 0, last = cinematics::CinematicManager::kCinematicCount - 1;
  if (argc > 1) {
    const int index = std::atoi(argv[1]);
    if (index < 0 || index > last) {
      std::fprintf(stderr, "usage: %s [INDEX 0..%d [WxH]]\n", argv[0], last);
      return 2;
    }
    first = last = index;
  }
  if (argc > 2) {
    int w = 0, h = 0;
    if (std::sscanf(argv[2], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
      std::fprintf(stderr, "size %s: expected WxH, e.g. 1080x1920\n", argv[2]);
      return 2;
    }
    screens = {{argv[2], w, h}};
  }
  for (const Screen& screen : screens) {
    Figures busiest;
    busiest.mean = -1.0;
    for (int index = first; index <= last; ++index) {
      const Figures f = Run(screen.width, screen.height, index);
      std::printf("%-10s %-10s frames %4zu  cpu ms/frame mean %6.2f  median %6.2f  p95 %6.2f  max %6.2f  (the result after it %6.2f)\n",
                  screen.name.c_str(), f.name.c_str(), f.frames, f.mean, f.median, f.p95, f.max, f.restMean);
      if (f.mean > busiest.mean) busiest = f;
    }
    std::printf("%-10s busiest: %s, mean %.2f ms (goal under %.2f ms, half a 60 Hz frame)\n", screen.name.c_str(),
                busiest.name.c_str(), busiest.mean, kGoalMs);
  }
  return 0;
}
