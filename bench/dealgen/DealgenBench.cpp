// The generator's speed:
//   - greedy attempts per second on one core;
//   - the speed-up of a fixed run (200 deals of 100 attempts of at most 500 steps, every shuffle
//     accepted, files written) on every core and on two cores, as a ratio to one worker: each round runs
//     every row once, in turn, and a row's ratio is the median over rounds of its time against
//     the one-worker run of the same round and cores, so a drift in the machine's load moves
//     both alike. The load average is printed beside the figures;
//   - what that means for the shipped set (10416 deals judged with 1000 attempts of at most 500
//     steps).
// Figures only: this program never fails on time.
//
//   dealgen_bench              every row, 5 rounds
//   dealgen_bench --rounds=N   N rounds of the speed-up rows

#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "tools/dealgen/DealGenerator.h"

namespace freecell::tools {
namespace {

constexpr int kShippedSteps = 500;
constexpr int kShippedAttempts = 1000;
constexpr double kShippedDeals = 10416;
constexpr double kAcceptance = 10416.0 / 12060.0;  // shuffles won at least once (seed 1009)
constexpr int kRunDeals = 200;
constexpr int kRunAttempts = 100;

void Quiet() {
  Log::SetSink([](LogLevel, std::string_view) {});
}

// One greedy attempt after another on the deals of the first candidates.
void BM_GreedyAttemptOneCore(benchmark::State& state) {
  Quiet();
  DealSolver tool;
  tool._timeMaxStepCanSolve = kShippedSteps;
  tool._timeSolveMap = 1;
  tool.Seed = 1009;
  std::uint64_t candidate = 0;
  for (auto _ : state) {
    tool.JudgeCandidate(candidate++ % 64);
    benchmark::DoNotOptimize(tool._timeWin);
  }
  state.counters["attempts/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GreedyAttemptOneCore)->Unit(benchmark::kMicrosecond);

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five;
  in >> one >> five;
  return one.empty() ? "unknown" : one + " (1 min), " + five + " (5 min)";
}

struct Row {
  const char* name;
  int workers;
  bool twoCores;   // the process kept to two processors for the run
  int baseline;    // index of the row it is a ratio to
  std::vector<double> seconds;
  std::vector<double> ratios;
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The run's threads are made by the calling thread and take its processors with them.
class ProcessorScope {
 public:
  explicit ProcessorScope(bool twoCores) {
    sched_getaffinity(0, sizeof saved_, &saved_);
    if (!twoCores) return;
    cpu_set_t two;
    CPU_ZERO(&two);
    int kept = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu) {
      if (CPU_ISSET(cpu, &saved_)) {
        CPU_SET(cpu, &two);
        ++kept;
      }
    }
    sched_setaffinity(0, sizeof two, &two);
  }
  ~ProcessorScope() { sched_setaffinity(0, sizeof saved_, &saved_); }
  ProcessorScope(const ProcessorScope&) = delete;
  ProcessorScope& operator=(const ProcessorScope&) = delete;

 private:
  cpu_set_t saved_;
};

// Seconds for the fixed run; the shuffles it tried go to `tried`.
double TimeRun(int workers, bool twoCores, std::uint64_t& tried) {
  const std::filesystem::path docs =
      std::filesystem::temp_directory_path() / ("freecell-dealgen-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(docs);
  GeneratorSettings s;
  s.StepLimit = kShippedSteps;
  s.Attempts = kRunAttempts;
  s.FirstDeal = 1;
  s.EndDeal = 1 + kRunDeals;
  s.MinWins = 0;
  s.MaxWins = kRunAttempts;
  s.Seed = 1009;
  s.Workers = workers;
  s.DocumentsFolder = docs.string();
  double seconds = 0;
  {
    const ProcessorScope processors(twoCores);
    const auto start = std::chrono::steady_clock::now();
    DealGenerator generator(s);
    generator.Run();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    tried = generator.Tried();
  }
  std::filesystem::remove_all(docs);
  return seconds;
}

// Returns attempts per second of the widest run.
double SpeedUp(int rounds) {
  Quiet();
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<Row> rows = {{"1 worker", 1, false, 0, {}, {}},
                           {"every core", cores, false, 0, {}, {}},
                           {"1 worker, 2 cores", 1, true, 2, {}, {}},
                           {"2 workers, 2 cores", 2, true, 2, {}, {}}};
  std::printf("\nSpeed-up: %d deals x %d attempts, files written; %d rounds, %d processors\n", kRunDeals,
              kRunAttempts, rounds, cores);
  std::printf("load average before: %s\n", LoadAverage().c_str());
  std::uint64_t tried = 0;
  for (int round = 0; round < rounds; ++round) {
    for (Row& row : rows) row.seconds.push_back(TimeRun(row.workers, row.twoCores, tried));
    for (Row& row : rows) row.ratios.push_back(rows[static_cast<std::size_t>(row.baseline)].seconds.back() / row.seconds.back());
  }
  std::printf("load average after:  %s\n", LoadAverage().c_str());
  std::printf("%-20s %8s %10s %10s %10s %14s\n", "row", "workers", "median s", "min s", "max s", "x one worker");
  for (const Row& row : rows) {
    std::printf("%-20s %8d %10.3f %10.3f %10.3f %13.2fx\n", row.name, row.workers, Median(row.seconds),
                *std::min_element(row.seconds.begin(), row.seconds.end()),
                *std::max_element(row.seconds.begin(), row.seconds.end()), Median(row.ratios));
  }
  const double widest = Median(rows[1].seconds);
  return widest > 0 ? static_cast<double>(tried) * kRunAttempts / widest : 0;
}

int Rounds(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--rounds=", 9) == 0) return std::max(1, std::atoi(argv[i] + 9));
  }
  return 5;
}

}  // namespace
}  // namespace freecell::tools

int main(int argc, char** argv) {
  using namespace freecell::tools;
  const int rounds = Rounds(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double rate = SpeedUp(rounds);
  const double total = kShippedDeals / kAcceptance * kShippedAttempts;
  std::printf("\nFull set: %.0f deals x %d attempts at %.0f%% acceptance = %.2e attempts\n",
              kShippedDeals, kShippedAttempts, kAcceptance * 100, total);
  if (rate > 0) {
    std::printf("at %.0f attempts/s (every core above): about %.1f minutes\n", rate, total / rate / 60);
  }
  return 0;
}
