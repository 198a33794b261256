// server_load: simulated players against a freecell-server on loopback, on
// SQLite and on a throw-away PostgreSQL cluster. Each player signs up, then
// plays rounds of: write its profile, post its score, read the top ten.
// Prints requests per second, p50 and p99 latency and the error count.
//
//   server_load [--players 200] [--rounds 5] [--clients 16] [--max-seconds 60]
//               [--engine sqlite|postgres|both]
//
// Bounded in count (players x rounds) and in time (no new player starts
// after --max-seconds). Never fails on speed; it fails only on errors.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BoundedJson.h"
#include "TestServer.h"
#include "base/Log.h"

namespace {

using freecell::server::Json;
using freecell::server::testing::Engine;
using freecell::server::testing::TestServer;
using Clock = std::chrono::steady_clock;

// With these defaults each engine gets 200 sign-ups plus 200 x 5 x 3 round requests, 3200 in all.
struct Options {
  int players = 200;
  int rounds = 5;
  int clients = 16;
  int maxSeconds = 60;
  std::vector<Engine> engines = {Engine::Sqlite, Engine::Postgres};
};

struct Figures {
  std::vector<double> latenciesMs;
  long errors = 0;
  double seconds = 0;
  int playersDone = 0;
};

// One recorder is shared by all client threads of a run; the mutex guards the figures, not the
// calls.
class Recorder {
 public:
  // Runs the call, times it, and counts a wrong status as an error.
  httplib::Result Timed(int expected, const std::function<httplib::Result()>& call) {
    const auto start = Clock::now();
    httplib::Result result = call();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // A call that got no response at all is an error too; the first test also keeps the status
    // from being read in that case.
    const bool ok = result && result->status == expected;
    // Locked only after the call has returned and the time is taken, so requests still overlap and
    // waiting for the lock isn't counted as latency.
    std::lock_guard lock(mutex_);
    figures_.latenciesMs.push_back(ms);
    if (!ok) {
      // Only the first five errors are printed, but every one is counted. Failed calls keep their
      // latency in the list as well.
      if (figures_.errors < 5) {
        std::fprintf(stderr, "error: %s\n", result ? (std::to_string(result->status) + " " + result->body).c_str()
                                                   : httplib::to_string(result.error()).c_str());
      }
      ++figures_.errors;
    }
    return result;
  }
  // Hands out the figures without locking, so it may be called only once the client threads have
  // been joined.
  Figures& Result() { return figures_; }

 private:
  std::mutex mutex_;
  Figures figures_;
};

void PlayOne(httplib::Client& client, Recorder& recorder, int player, int rounds) {
  const std::string id = "player" + std::to_string(player);
  auto signUp = recorder.Timed(200, [&] {
    return client.Post(std::string("/v1/accounts:signUp?key=") + TestServer::kApiKey, R"({"returnSecureToken":true})",
                       "application/json");
  });
  // Without an account there is no token for the later requests, so the player stops after this
  // one recorded error.
  if (!signUp || signUp->status != 200) return;
  const std::string token = Json::parse(signUp->body).value("idToken", "");
  for (int round = 0; round < rounds; ++round) {
    // The data field holds JSON dumped to a string inside the outer JSON. Player 3 in round 0
    // writes Level 1 and Exp 21.
    const Json profile = {{"up/" + id, {{"data", Json{{"Level", round + 1}, {"Exp", player * 7}}.dump()}}}};
    recorder.Timed(204, [&] { return client.Patch("/.json?print=silent&auth=" + token, profile.dump(), "application/json"); });
    // Spreads the scores over 0 to 4999 and changes them each round: player 3 in round 2 posts 111
    // + 202 = 313.
    const Json score = {{"bs/" + id, {{"sc", (player * 37 + round * 101) % 5000}, {"uid", "Player " + std::to_string(player)}}}};
    recorder.Timed(204, [&] { return client.Patch("/.json?print=silent&auth=" + token, score.dump(), "application/json"); });
    // The key is sent with its quotes encoded as %22. Ordering is ascending, so the last ten
    // entries are the highest scores.
    recorder.Timed(200, [&] { return client.Get("/bs.json?orderBy=%22sc%22&limitToLast=10&auth=" + token); });
  }
}

Figures Run(Engine engine, const Options& options) {
  freecell::server::ServerLimits limits;
  // Raised far above what a run sends, so that the server's rate limits don't turn requests away
  // and distort the figures.
  limits.SignUpsPerMinute = 1000000;
  limits.WritesPerMinute = 1000000;
  TestServer server(engine, limits);
  Recorder recorder;
  // Hands out player numbers, each to one client. It runs past the total, since every client takes
  // one number too many before stopping: 200 players and 16 clients leave it at 216. That is why
  // finished players are counted separately.
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  const auto start = Clock::now();
  // Checked only before a player starts. Players already under way finish their rounds, so a run
  // can last longer than this.
  const auto stopStarting = start + std::chrono::seconds(options.maxSeconds);
  std::vector<std::thread> clients;
  for (int c = 0; c < options.clients; ++c) {
    clients.emplace_back([&] {
      // Each thread has its own client and keeps its connection open, so the latencies mostly
      // leave out connecting. Turning on no-delay stops small requests from being held back to be
      // merged.
      httplib::Client client("127.0.0.1", server.Port());
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      client.set_connection_timeout(5, 0);
      client.set_read_timeout(10, 0);
      for (int player = next++; player < options.players && Clock::now() < stopStarting; player = next++) {
        PlayOne(client, recorder, player, options.rounds);
        ++done;
      }
    });
  }
  // All threads must be finished before the figures are moved out below.
  for (auto& thread : clients) thread.join();
  Figures figures = std::move(recorder.Result());
  figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  figures.playersDone = done;
  return figures;
}

// Takes the list by value because it sorts it; the caller's order is untouched.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Rounds to the nearest index: for 3200 values and p = 0.99, 0.99 x 3199 + 0.5 = 3167.51 gives
  // index 3167.
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

bool ParseArgs(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Every option takes a value, so a lone last argument is rejected, whatever it is.
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (arg == "--players") {
      // Text that isn't a number reads as 0 and is raised to the minimum of 1. For --rounds 0 is
      // allowed, which measures sign-ups alone.
      options.players = std::clamp(std::atoi(value.c_str()), 1, 100000);
    } else if (arg == "--rounds") {
      options.rounds = std::clamp(std::atoi(value.c_str()), 0, 1000);
    } else if (arg == "--clients") {
      options.clients = std::clamp(std::atoi(value.c_str()), 1, 256);
    } else if (arg == "--max-seconds") {
      options.maxSeconds = std::clamp(std::atoi(value.c_str()), 1, 3600);
    } else if (arg == "--engine" && value == "sqlite") {
      options.engines = {Engine::Sqlite};
    } else if (arg == "--engine" && value == "postgres") {
      options.engines = {Engine::Postgres};
    } else if (arg == "--engine" && value == "both") {
      options.engines = {Engine::Sqlite, Engine::Postgres};
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArgs(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: server_load [--players N] [--rounds N] [--clients N] [--max-seconds S] "
                 "[--engine sqlite|postgres|both]\n");
    // Exit code 2 means bad usage, which keeps it apart from 1 for failed requests.
    return 2;
  }
  // One line per request would drown the figures.
  freecell::Log::SetSink([](freecell::LogLevel level, std::string_view text) {
    if (level != freecell::LogLevel::Info) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  });
  long errors = 0;
  std::printf("%-10s %8s %9s %9s %9s %8s %8s %7s\n", "engine", "players", "requests", "seconds", "req/s", "p50 ms",
              "p99 ms", "errors");
  for (Engine engine : options.engines) {
    const Figures f = Run(engine, options);
    std::printf("%-10s %8d %9zu %9.2f %9.0f %8.2f %8.2f %7ld\n", freecell::server::testing::EngineName(engine),
                f.playersDone, f.latenciesMs.size(), f.seconds, static_cast<double>(f.latenciesMs.size()) / f.seconds,
                Percentile(f.latenciesMs, 0.50), Percentile(f.latenciesMs, 0.99), f.errors);
    // Shows the row at once, even when output is piped, while the next engine is still running.
    std::fflush(stdout);
    errors += f.errors;
  }
  return errors == 0 ? 0 : 1;
}
