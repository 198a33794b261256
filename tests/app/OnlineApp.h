#pragma once
// The game wired to a real freecell-server on loopback, with short network
// time-outs so a dead address fails fast; started as the binary starts it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "TestServer.h"
#include "app/GameApp.h"
#include "engine/platform/Headless.h"

namespace freecell::app {

struct OnlineApp {
  OnlineApp(const std::filesystem::path& privateFolder, const std::string& serverBase) {
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = privateFolder;
    options.RandomSeed = 3;
    services::OnlineSettings online = services::OnlineSettings{}.WithServer(serverBase);
    online.ApiKey = server::testing::TestServer::kApiKey;
    online.ConnectTimeoutMs = 500;
    online.TotalTimeoutMs = 1500;
    options.Online = online;
    app = std::make_unique<GameApp>(h.GetEngine(), options);
    app->Start();
  }

  // Frames until `done`; the network answers in real time meanwhile.
  template <typename Done>
  bool RunUntil(Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      h.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  engine::HeadlessHarness h;
  std::unique_ptr<GameApp> app;
};

}  // namespace freecell::app
