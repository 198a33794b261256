// Launch figures, each the median of whole processes started one after the
// other (the two cache states taking turns, so a change in the machine's
// load falls on both):
//   - freecell-cli start: a session with no input (it reads the tables,
//     deals the first game, answers and quits), wall time to its exit;
//   - the game, warm and cold content cache (cold: an empty cache folder, so
//     every picture and sound is made afresh): from starting the process to
//     its first frame (read from outside, as the line the game prints at
//     that moment arrives), to the loading screen seen whole, the longest
//     frame while it shows, and to the playable board (the game's own
//     figures, from its main(), for those).
// Headless unless a display is there. Figures only: this program never fails
// on time.
//
//   start_bench [RUNS]      (default 7 of each)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Run {
  bool ok = false;
  double exitSeconds = 0.0;
  std::optional<double> firstLineSeconds;       // when the first output line arrived
  std::map<std::string, double> figures;        // name=value pairs the program printed
};

// Starts `args` with its input empty and its errors thrown away, reads its
// output as it comes, and waits for it.
Run RunProcess(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
  Run run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> envStrings;
  for (char** e = environ; *e != nullptr; ++e) envStrings.emplace_back(*e);
  envStrings.insert(envStrings.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  const auto started = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  std::string text;
  char buffer[4096];
  while (true) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    if (!run.firstLineSeconds) run.firstLineSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitSeconds = std::chrono::duration<double>(Clock::now() - started).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const std::size_t eq = word.find('=');
    if (eq != std::string::npos) run.figures[word.substr(0, eq)] = std::strtod(word.c_str() + eq + 1, nullptr);
  }
  return run;
}

struct Series {
  std::vector<double> firstFrame, loadingShown, longestFrame, playable;
  int failed = 0;
  void Add(const Run& run) {
    if (!run.ok || !run.firstLineSeconds || !run.figures.contains("playable_s")) {
      ++failed;
      return;
    }
    firstFrame.push_back(*run.firstLineSeconds);
    loadingShown.push_back(run.figures.at("loading_shown_s"));
    longestFrame.push_back(run.figures.at("longest_frame_s"));
    playable.push_back(run.figures.at("playable_s"));
  }
};

void Row(const char* what, double warm, double cold) {
  std::printf("%-44s %7.3f s warm  %7.3f s cold\n", what, warm, cold);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (std::getenv("DISPLAY") == nullptr) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
  }
  const fs::path root = fs::temp_directory_path() / ("freecell-start-bench-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  // The player's folders are the bench's own: a returning player (the
  // profile and preferences made by a first run that is not counted).
  const std::vector<std::string> home{"HOME=" + (root / "home").string(), "XDG_DATA_HOME=" + (root / "data").string(),
                                      "XDG_CONFIG_HOME=" + (root / "config").string()};
  auto gameEnv = [&](const fs::path& cache) {
    std::vector<std::string> env = home;
    env.push_back("FREECELL_CACHE_DIR=" + cache.string());
    return env;
  };
  const std::vector<std::string> game{FREECELL_GAME, "--offline", "--startup-time"};
  const fs::path warmCache = root / "cache-warm";
  RunProcess(game, gameEnv(warmCache));  // fills the warm cache, makes the player

  std::vector<double> cli;
  Series warm, cold;
  for (int i = 0; i < runs; ++i) {
    const Run c = RunProcess({FREECELL_CLI, "--data", FREECELL_DATA_DIR}, home);
    if (c.ok) cli.push_back(c.exitSeconds);
    warm.Add(RunProcess(game, gameEnv(warmCache)));
    const fs::path coldCache = root / ("cache-cold-" + std::to_string(i));
    cold.Add(RunProcess(game, gameEnv(coldCache)));
    fs::remove_all(coldCache);
  }
  std::printf("medians of %d runs each, %s renderer\n", runs, std::getenv("DISPLAY") ? "the display's" : "software");
  std::printf("%-44s %7.3f s (%zu runs)\n", "freecell-cli start, no input, to its exit", Median(cli), cli.size());
  Row("launch to first frame (whole process)", Median(warm.firstFrame), Median(cold.firstFrame));
  Row("launch to loading screen seen (game's clock)", Median(warm.loadingShown), Median(cold.loadingShown));
  Row("longest frame while it shows", Median(warm.longestFrame), Median(cold.longestFrame));
  Row("launch to playable board (game's clock)", Median(warm.playable), Median(cold.playable));
  if (warm.failed + cold.failed > 0) std::printf("runs that failed: %d warm, %d cold\n", warm.failed, cold.failed);
  fs::remove_all(root);
  return 0;
}
