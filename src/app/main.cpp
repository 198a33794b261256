// The game binary.
//   freecell [--cinematic N]         a window; the game saves after each game and on quit
//                                    (also on SIGTERM, SIGINT, SIGHUP and SIGQUIT); every win
//                                    plays cinematic N (0..5, -1 random; else the developer setting)
//   freecell --screenshot out.png [--size 1080x1920] [--seconds 4] [--scene NAME] [--seed N]
//            [--cinematic N]         headless: render one frame of the scene and exit
//   freecell --screenshots DIR       every reference picture (see Screenshots.h)
//   freecell --record out.png [--size WxH] [--cinematic N] [--length S] [--fps F]
//                                    headless: the won deal's cinematic as an animated PNG
//   freecell --server URL            the online services at URL (else the build's settings)
//   freecell --offline               no online services
//   freecell --no-ads                no banner or interstitial (a build with FREECELL_ADS=OFF has none)
//   freecell --version               the version, and exit
//   freecell --startup-time          prints the times to the first frame and to the playable
//                                    board, then quits (launch-time measurements)
//   freecell --icon PATH --size N    the application icon, N pixels square, as PNG (installing)
// The data: FREECELL_DATA_DIR, else the installed folder beside the binary
// (<prefix>/share/freecell/data), else the source tree's.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/boot/BootGame.h"
#include "app/boot/CoverUI.h"
#include "app/boot/GameManager.h"
#include "app/boot/GameBootSteps.h"
#include "app/boot/StartupClock.h"
#include "app/QuitSignals.h"
#include "app/Screenshots.h"
#include "base/Log.h"
#include "cinematics/CinematicManager.h"
#include "content/art/AppIconArt.h"
#include "engine/render/Image.h"
#include "engine/platform/Device.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Platform.h"

#ifndef FREECELL_DATA_DIR
#define FREECELL_DATA_DIR "data"
#endif
#ifndef FREECELL_INSTALLED_DATA
#define FREECELL_INSTALLED_DATA "share/freecell/data"
#endif

namespace {

std::filesystem::path DataFolder() {
  if (const char* env = std::getenv("FREECELL_DATA_DIR")) return env;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = self.parent_path().parent_path() / FREECELL_INSTALLED_DATA;
    if (std::filesystem::is_directory(installed / "Config", error)) return installed;
  }
  return FREECELL_DATA_DIR;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

constexpr long kLastCinematic = freecell::cinematics::CinematicManager::kCinematicCount - 1;

int Usage() {
  std::fprintf(stderr,
               "usage: freecell [--cinematic N] [--screenshot PATH [--size WxH] [--seconds S] [--scene NAME] "
               "[--seed N]] [--screenshots DIR] [--record PATH [--size WxH] [--length S] [--fps F]] "
               "[--server URL | --offline] [--no-ads] [--version] [--startup-time] [--icon PATH --size NxN]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace freecell;
  const auto launched = std::chrono::steady_clock::now();
  bool timeStartup = false;
  app::ShotRequest shot;
  std::string shotsFolder;
  std::string recording;
  std::string iconPath;
#ifdef FREECELL_NO_ADS
  bool ads = false;
#else
  bool ads = true;
#endif
  std::optional<services::OnlineSettings> online = services::OnlineSettings::FromBuild();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (arg == "--screenshot") {
      shot.Path = next();
    } else if (arg == "--screenshots") {
      shotsFolder = next();
    } else if (arg == "--size") {
      if (std::sscanf(next().c_str(), "%dx%d", &shot.Width, &shot.Height) != 2) return Usage();
    } else if (arg == "--seconds") {
      shot.Seconds = std::strtof(next().c_str(), nullptr);
    } else if (arg == "--scene") {
      shot.Scene = next();
    } else if (arg == "--server") {
      const std::string url = next();
      if (url.empty()) return Usage();
      online = services::OnlineSettings::FromBuild().WithServer(url);
    } else if (arg == "--icon") {
      iconPath = next();
    } else if (arg == "--version") {
      std::printf("freecell %s\n", engine::DeviceInfo::AppVersion().c_str());
      return 0;
    } else if (arg == "--startup-time") {
      timeStartup = true;
    } else if (arg == "--offline") {
      online.reset();
    } else if (arg == "--no-ads") {
      ads = false;
    } else if (arg == "--seed") {
      shot.Seed = static_cast<std::uint32_t>(std::strtoul(next().c_str(), nullptr, 10));
    } else if (arg == "--cinematic") {
      const std::string value = next();
      char* end = nullptr;
      const long index = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || index < -1 || index > kLastCinematic) return Usage();
      shot.Cinematic = static_cast<int>(index);
    } else if (arg == "--record") {
      recording = next();
    } else if (arg == "--length") {
      shot.RecordSeconds = std::strtof(next().c_str(), nullptr);
      if (shot.RecordSeconds <= 0.0f) return Usage();
    } else if (arg == "--fps") {
      shot.Fps = std::atoi(next().c_str());
      if (shot.Fps <= 0) return Usage();
    } else {
      return Usage();
    }
  }
  if (!iconPath.empty()) {
    if (shot.Width != shot.Height || shot.Width < 16) return Usage();
    return engine::SavePng(content::DrawAppIcon(shot.Width), iconPath) ? 0 : 1;
  }
  if (!shotsFolder.empty()) return app::RenderAllScreenshots(shotsFolder, DataFolder()) ? 0 : 1;
  if (!shot.Path.empty()) return app::RenderScreenshot(shot, DataFolder()) ? 0 : 1;
  if (!recording.empty()) {
    shot.Path = recording;
    return app::RecordCinematic(shot, DataFolder()) ? 0 : 1;
  }

  app::QuitSignals::Install();
  engine::EngineOptions engineOptions;
  engineOptions.display.fitToScreen = true;  // portrait, as tall as the desktop allows
  engine::Engine engine{engineOptions};
  app::GameAppOptions options;
  options.DataFolder = DataFolder();
  options.PrivateFolder = engine::PrivateDataFolder("freecell", "FreeCell");
  options.CinematicIndex = shot.Cinematic;
  if (options.PrivateFolder.empty()) options.PrivateFolder = std::filesystem::temp_directory_path() / "freecell";
  options.Online = online;
  options.Ads = ads;
  // The loading screen is the first frame (under its black overlay); the
  // board is built behind it and shown once its first deal is ready.
  app::BootGame boot(engine);
  engine.RunFrame();
  const double firstFrame = Seconds(launched);
  if (timeStartup) {
    // At once, so that a program timing the launch from outside sees the moment.
    std::printf("first_frame_s=%.3f\n", firstFrame);
    std::fflush(stdout);
  }
  app::GameApp game(engine, options);
  app::GameBootSteps steps(game, engine);
  app::GameManager manager(game.Board().Controller().OnOrientationChange,
                           [&game] { game.Board().Orientations().RecheckRotation(0.0f); });
  app::CoverUI cover(engine);
  boot.Begin(steps);
  app::StartupClock startup(engine, game, boot, launched, firstFrame, timeStartup);
  const int code = engine.Run();
  if (!game.SaveBeforeQuit()) {
    std::fprintf(stderr, "freecell: the profile could not be saved on quit (see the error above)\n");
    return 1;
  }
  return code;
}
