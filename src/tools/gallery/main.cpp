// freecell-gallery: every engine feature on one screen.
//   freecell-gallery --demo               a window; drag the card, press the button,
//                                         try every widget on the WIDGETS tab
//   freecell-gallery --screenshots DIR    headless PNGs of a few moments

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "GameLook.h"
#include "Gallery.h"
#include "Screenshots.h"
#include "base/Log.h"
#include "engine/platform/Engine.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: freecell-gallery --demo\n"
               "       freecell-gallery --screenshots DIR\n");
  return 2;
}

int Demo() {
  freecell::engine::EngineOptions options;
  options.display.title = "FreeCell engine gallery";
  freecell::engine::Engine engine(options);
  if (!engine.GetDisplay()) return 1;
  freecell::gallery::GameLook look(engine);
  freecell::gallery::Gallery gallery(engine, look.Skin(), look.Sprites());
  gallery.Build();
  engine.GetInput().OnBack.Subscribe([&engine] { engine.Quit(); });
  return engine.Run();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--demo") == 0) return Demo();
  if (argc == 3 && std::strcmp(argv[1], "--screenshots") == 0) {
    const auto written = freecell::gallery::WriteScreenshots(argv[2]);
    for (const auto& file : written) std::printf("%s\n", file.c_str());
    return written.empty() ? 1 : 0;
  }
  return Usage();
}
