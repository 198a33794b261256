// How long the generated content takes: drawing each resource from nothing,
// and loading it back from the disk cache (what every start after the
// first does). Prints figures; never fails on time. `--faces` draws only
// the four card-face sets.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "content/ContentCache.h"
#include "content/ContentCatalog.h"
#include "content/ContentProviders.h"
#include "content/art/CardStyle.h"
#include "content/audio/SoundBank.h"
#include "engine/platform/Resources.h"
#include "engine/time/FrameLoop.h"

using namespace freecell;
using Clock = std::chrono::steady_clock;

namespace {
double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// The first screen through the engine's store as the game starts it: the
// face atlas, the backs and the interface at once, the background in the
// background (ready a frame or more later). Returns the time until all of
// it is ready, packed into atlases.
double FirstScreenThroughTheStore(const std::filesystem::path& root) {
  content::ContentCache cache(root);
  engine::ManualTimeSource time;
  engine::FrameLoop loop(time);
  engine::Resources resources(loop.Delays(), std::filesystem::temp_directory_path() / "freecell-no-data-here");
  content::RegisterContentProviders(resources, cache);
  const auto t = Clock::now();
  const engine::ResourceRequest background = resources.LoadAsync("Background/0", engine::ResourceKind::Picture);
  bool ok = resources.LoadAtlas("Atlast/CardFaceType0") && resources.LoadAtlas("Atlast/CardBack") &&
            resources.LoadAtlas("Atlast/Ui");
  while (!background.IsDone()) {
    time.Advance(1.0 / 60.0);
    loop.RunFrame();
  }
  const double ms = Ms(t);
  if (!ok || !background.Succeeded()) std::printf("(the first-screen set did not load)\n");
  return ms;
}
}  // namespace

// Only the four card-face sets, drawn as the cache draws them: the figure to
// watch when changing the card art.
int DrawFaceSets() {
  const auto t = Clock::now();
  for (int theme = 0; theme < content::kCardFaceThemeCount; ++theme) {
    if (!content::GenerateResource(content::paths::CardFaceAtlas(theme))) return 1;
  }
  std::printf("all four card-face sets drawn: %.0f ms\n", Ms(t));
  return 0;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--faces") return DrawFaceSets();
  const auto root = std::filesystem::temp_directory_path() / "freecell-content-bench";
  std::filesystem::remove_all(root);
  content::ContentCache cache(root);

  std::printf("%-34s %10s %10s %10s\n", "resource", "draw ms", "+store ms", "load ms");
  double drawTotal = 0, storeTotal = 0, loadTotal = 0, startDraw = 0, startLoad = 0, startStore = 0;
  for (const std::string& path : content::CatalogPaths()) {
    auto t = Clock::now();
    content::GenerateResource(path);  // drawing alone
    const double draw = Ms(t);
    t = Clock::now();
    cache.Get(path);  // drawn again and written as PNG
    cache.Flush();
    const double store = Ms(t);
    content::ContentCache warm(root);
    t = Clock::now();
    warm.Get(path);  // read back
    const double load = Ms(t);
    drawTotal += draw;
    storeTotal += store;
    loadTotal += load;
    // What a start shows first: one face set, the backs, one background, the interface.
    if (path == "Atlast/CardFaceType0" || path == "Atlast/CardBack" || path == "Background/0" ||
        path == "Atlast/Ui") {
      startDraw += draw;
      startStore += store;
      startLoad += load;
    }
    std::printf("%-34s %10.1f %10.1f %10.1f\n", path.c_str(), draw, store, load);
  }
  auto t = Clock::now();
  for (int i = 0; i < kTypeSoundCount; ++i) content::SoundWav(static_cast<TypeSound>(i));
  const double sounds = Ms(t);
  std::printf("%-34s %10.1f\n", "all sounds (synthesised)", sounds);
  std::printf("\neverything: drawn %.0f ms (sounds included), drawn and stored %.0f ms, from cache %.0f ms\n",
              drawTotal + sounds, storeTotal + sounds, loadTotal);
  std::printf("start-up set (faces 0, backs, background 0, interface): drawn %.0f ms, drawn and stored %.0f ms, "
              "from cache %.0f ms\n", startDraw, startStore, startLoad);

  // A first start as the game sees it: the start-up set from an empty cache,
  // ready to use while its files are still being written.
  std::filesystem::remove_all(root);
  {
    content::ContentCache cold(root);
    t = Clock::now();
    for (const char* path : {"Atlast/CardFaceType0", "Atlast/CardBack", "Background/0", "Atlast/Ui"}) cold.Get(path);
    std::printf("first start, start-up set ready: %.0f ms (files finish writing behind)\n", Ms(t));
  }
  {
    content::ContentCache warm(root);
    t = Clock::now();
    for (int i = 0; i < kTypeSoundCount; ++i) warm.SoundWav(static_cast<TypeSound>(i));
    std::printf("sounds on a first start: %.0f ms; ", Ms(t));
    t = Clock::now();
    for (int i = 0; i < kTypeSoundCount; ++i) warm.SoundWav(static_cast<TypeSound>(i));
    std::printf("from cache: %.1f ms\n", Ms(t));
  }
  // Through the engine's store, as the game starts: a first start (empty
  // cache) and a later one (the files from the first).
  std::filesystem::remove_all(root);
  const double cold = FirstScreenThroughTheStore(root);
  const double warm = FirstScreenThroughTheStore(root);
  const double warmAgain = FirstScreenThroughTheStore(root);
  std::printf("first screen through the engine store: cold cache %.0f ms, warm cache %.0f ms (again %.0f ms)\n", cold,
              warm, warmAgain);
  std::filesystem::remove_all(root);
  return 0;
}
