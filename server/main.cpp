// freecell-server: the game's online profile and leaderboard database.
//   freecell-server --data DIR [--port N]        SQLite in DIR
//   freecell-server --postgres URL --data DIR    PostgreSQL (DIR holds the token secret)
// Prints "listening on HOST:PORT" once it accepts connections; stops on
// SIGINT or SIGTERM after the requests under way.
#include <csignal>
#include <cstdio>
#include <exception>

#include "ServerApp.h"
#include "ServerOptions.h"
#include "base/Log.h"
#include "online/OnlineDefaults.h"

namespace {

freecell::server::ServerApp* running = nullptr;

void OnSignal(int) {
  // stop() only flips a flag and shuts the listening socket: safe here.
  if (running) running->Stop();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace freecell::server;
  const auto options = ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), FREECELL_API_KEY_DEFAULT);
  if (options.Help) {
    std::fputs(ServerOptions::Usage(), stdout);
    return 0;
  }
  if (!options.Error.empty()) {
    std::fprintf(stderr, "freecell-server: %s\n%s", options.Error.c_str(), ServerOptions::Usage());
    return 2;
  }
  try {
    ServerApp app(options.Settings);
    running = &app;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("listening on %s:%d (%s, schema %d)\n", options.Settings.Host.c_str(), app.Port(), app.EngineName(),
                app.SchemaVersion());
    std::fflush(stdout);
    const bool served = app.Run();
    running = nullptr;
    freecell::Log::Info("freecell-server stopped");
    return served ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "freecell-server: %s\n", e.what());
    return 1;
  }
}
