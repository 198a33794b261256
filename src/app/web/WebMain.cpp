// The game in a browser page (the web build's main; main.cpp is the desktop's).
// The page's arguments (web/index.html turns ?server=URL, ?offline and
// ?seed=N into them):
//   --server URL   the online services at URL (else the build's settings)
//   --offline      no online services
//   --seed N       the random seed (a known first deal, for the browser checks)
// The private folder is IndexedDB, mounted at /persist and read back before
// the game starts; the data and fonts are preloaded at /data and /fonts.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/web/WebProbe.h"
#include "content/ContentCache.h"
#include "base/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/scene/Input.h"

namespace {

using namespace freecell;

constexpr const char* kLastingFolder = "/persist";

struct Page {
  app::GameAppOptions options;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<app::GameApp> game;
  bool drewFirstFrame = false;
  bool boardPlayable = false;
  double lastFrameMs = 0;  // the game's own time in its last frame (figures)
};

Page& ThePage() {
  static Page page;
  return page;
}

void StartGame(Page& page) {
  engine::EngineOptions engineOptions;
  engineOptions.display.resizable = true;  // the canvas follows the viewport (SDL reads its CSS size)
  engine::web::CanvasCssSize(engineOptions.display.width, engineOptions.display.height);
  engineOptions.backgroundThreads = false;
  engineOptions.privateFolder = page.options.PrivateFolder;
  page.engine = std::make_unique<engine::Engine>(engineOptions);
  page.game = std::make_unique<app::GameApp>(*page.engine, page.options);
  page.game->Start();

  engine::Engine* engine = page.engine.get();
  app::GameApp* game = page.game.get();
  engine::web::OnVisibilityChange([engine, game](bool hidden) {
    // Frames stop while hidden, so the pause (and its save) runs here and now.
    engine->GetInput().PushAppEvent(hidden ? engine::AppEvent::Pause : engine::AppEvent::Resume);
    engine->RunFrame();
    if (hidden) game->Save();
    engine::web::FlushLastingFolderIfWritten();
  });
  engine::web::OnBack([engine] { engine->GetInput().PushKey(engine::Key::Back); });
}

void Frame() {
  Page& page = ThePage();
  if (!page.engine) {
    if (!engine::web::LastingFolderReady()) return;
    StartGame(page);
  }
  const double start = emscripten_get_now();
  page.engine->RunFrame();
  page.lastFrameMs = emscripten_get_now() - start;
  if (!page.drewFirstFrame) {
    page.drewFirstFrame = true;
    engine::web::MarkStage("frame");
  }
  if (!page.boardPlayable && app::IsBoardPlayable(*page.game)) {
    page.boardPlayable = true;
    engine::web::MarkStage("board");
  }
  // The pictures a first visit drew go to the cache behind the play, one set a frame.
  if (page.boardPlayable) page.game->Cache().WriteOneWaiting();
  engine::web::FlushLastingFolderIfWritten();
}

}  // namespace

// For the browser checks (web/test): the board as the player sees it, and a solution.
extern "C" EMSCRIPTEN_KEEPALIVE const char* freecell_probe() {
  static std::string json;
  Page& page = ThePage();
  json = page.game ? app::ProbeJson(*page.engine, *page.game) : std::string("{}");
  return json.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* freecell_solution() {
  static std::string json;
  Page& page = ThePage();
  json = page.game ? app::SolutionJson(*page.game) : std::string("{}");
  return json.c_str();
}

// The milliseconds the last frame took in the game (the browser's own drawing of the
// canvas not counted), for the frame-time figures.
extern "C" EMSCRIPTEN_KEEPALIVE double freecell_frame_ms() { return ThePage().lastFrameMs; }

extern "C" EMSCRIPTEN_KEEPALIVE void freecell_choose_orientation(int orientation) {
  Page& page = ThePage();
  if (page.game && orientation >= 1 && orientation <= 3) {
    app::ChooseOrientation(*page.game, static_cast<Orientation>(orientation));
  }
}

int main(int argc, char** argv) {
  Page& page = ThePage();
  page.options.DataFolder = "/data";
  page.options.PrivateFolder = std::string(kLastingFolder) + "/FreeCell";
  page.options.Online = services::OnlineSettings::FromBuild();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::string value = i + 1 < argc ? argv[i + 1] : "";
    if (arg == "--server" && !value.empty()) {
      page.options.Online = services::OnlineSettings::FromBuild().WithServer(value);
      ++i;
    } else if (arg == "--offline") {
      page.options.Online.reset();
    } else if (arg == "--seed" && !value.empty()) {
      page.options.RandomSeed = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
      ++i;
    } else {
      Log::Warning("The page passed an unknown argument '" + arg + "'; it is ignored");
    }
  }
  // The drawn pictures are kept with the profile, so a second visit starts fast.
  setenv("FREECELL_CACHE_DIR", (std::string(kLastingFolder) + "/cache").c_str(), 1);
  setenv("FREECELL_FONT_DIR", "/fonts", 1);
  engine::web::MountLastingFolder(kLastingFolder);
  // The browser's frame callback drives the loop; main returns at once and
  // the page keeps the game.
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
