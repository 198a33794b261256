// How long the generated content takes: drawing each resource from nothing,
// and loading it back from the disk cache (what every start after the
// first does). Prints figures; never fails on time.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "content/ContentCache.h"
#include "content/ContentCatalog.h"
#include "content/audio/SoundBank.h"

using namespace freecell;
using Clock = std::chrono::steady_clock;

namespace {
double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}
}  // namespace

int main() {
  const auto root = std::filesystem::temp_directory_path() / "freecell-content-bench";
  std::filesystem::remove_all(root);
  content::ContentCache cache(root);

  std::printf("%-34s %10s %10s\n", "resource", "draw ms", "load ms");
  double drawTotal = 0, loadTotal = 0, startDraw = 0, startLoad = 0;
  for (const std::string& path : content::CatalogPaths()) {
    auto t = Clock::now();
    cache.Get(path);  // drawn and stored
    const double draw = Ms(t);
    content::ContentCache warm(root);
    t = Clock::now();
    warm.Get(path);  // read back
    const double load = Ms(t);
    drawTotal += draw;
    loadTotal += load;
    // What a start shows first: one face set, the backs, one background, the interface.
    if (path == "Atlast/CardFaceType0" || path == "Atlast/CardBack" || path == "Background/0" ||
        path == "Atlast/Ui") {
      startDraw += draw;
      startLoad += load;
    }
    std::printf("%-34s %10.1f %10.1f\n", path.c_str(), draw, load);
  }
  auto t = Clock::now();
  for (int i = 0; i < kTypeSoundCount; ++i) content::SoundWav(static_cast<TypeSound>(i));
  const double sounds = Ms(t);
  std::printf("%-34s %10.1f\n", "all sounds (synthesised)", sounds);
  std::printf("\neverything: drawn %.0f ms, from cache %.0f ms\n", drawTotal + sounds, loadTotal);
  std::printf("start-up set (faces 0, backs, background 0, interface): drawn %.0f ms, from cache %.0f ms\n",
              startDraw, startLoad);
  std::filesystem::remove_all(root);
  return 0;
}
