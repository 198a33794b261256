// freecell-server: the game's online profile and leaderboard database.
//   freecell-server --data DIR [--port N]        SQLite in DIR
//   freecell-server --postgres URL --data DIR    PostgreSQL (DIR holds the token secret)
//   freecell-server report (--data DIR | --postgres URL) [--days N]
//                                                 analytics events per day and name (the last N days)
// Prints "listening on HOST:PORT" once it accepts connections; stops on
// SIGINT or SIGTERM after the requests under way.
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <exception>

#include "EventReport.h"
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

int Report(std::vector<std::string> args) {
  using namespace freecell::server;
  std::int64_t fromDay = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--days") continue;
    char* end = nullptr;
    const long days = i + 1 < args.size() ? std::strtol(args[i + 1].c_str(), &end, 10) : 0;
    if (days < 1 || end == nullptr || *end != '\0') {
      std::fprintf(stderr, "freecell-server report: --days needs a whole number from 1\n");
      return 2;
    }
    const std::int64_t today = SystemClock().NowSeconds() / 86400;
    fromDay = today - days + 1;
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    break;
  }
  const auto options = ServerOptions::Parse(args, FREECELL_API_KEY_DEFAULT);
  if (!options.Error.empty() || options.Help) {
    if (!options.Error.empty()) std::fprintf(stderr, "freecell-server report: %s\n", options.Error.c_str());
    std::fputs("usage: freecell-server report (--data DIR | --postgres URL) [--days N]\n", stderr);
    return options.Help ? 0 : 2;
  }
  try {
    auto pool = ServerApp::OpenStorage(options.Settings);
    Store store(*pool);
    std::fputs(EventReport::Format(store.EventCounts(fromDay)).c_str(), stdout);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "freecell-server report: %s\n", e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace freecell::server;
  if (argc > 1 && std::string(argv[1]) == "report") return Report(std::vector<std::string>(argv + 2, argv + argc));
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
