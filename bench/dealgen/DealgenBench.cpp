// The generator's speed:
//   - greedy attempts per second on one core;
//   - the speed-up of a fixed run (200 deals of 100 attempts of at most 500 steps, every shuffle
//     accepted, files written) on every core and on two cores, as a ratio to one worker: each round runs
//     every row once, in turn, and a row's ratio is the median over rounds of its time against
//     the one-worker run of the same round and cores, so a drift in the machine's load moves
//     both alike. Beside them: the run's CPU time over its wall time (below the worker count when
//     workers wait, or when other programs hold the processors) and the load average;
//   - what that means for the shipped set (10416 deals judged with 1000 attempts of at most 500
//     steps).
// Figures only: this program never fails on time.
//
//   dealgen_bench                 every row, 5 rounds, the two-core rows on the first two processors
//   dealgen_bench --rounds=N      N rounds of the speed-up rows
//   dealgen_bench --cpus=A,B      the two-core rows on processors A and B

#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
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
  bool twoCores;  // the process kept to two processors for the run
  int baseline;   // index of the row it is a ratio to
  std::vector<double> seconds;
  std::vector<double> ratios;
  std::vector<double> coresUsed;
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The run's threads are made by the calling thread and take its processors with them.
class ProcessorScope {
 public:
  ProcessorScope(bool twoCores, const std::vector<int>& cpus) {
    sched_getaffinity(0, sizeof saved_, &saved_);
    if (!twoCores) return;
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu : cpus) CPU_SET(cpu, &two);
    if (sched_setaffinity(0, sizeof two, &two) != 0) std::perror("dealgen_bench: keeping to two processors");
  }
  ~ProcessorScope() { sched_setaffinity(0, sizeof saved_, &saved_); }
  ProcessorScope(const ProcessorScope&) = delete;
  ProcessorScope& operator=(const ProcessorScope&) = delete;

 private:
  cpu_set_t saved_;
};

struct RunFigures {
  double seconds = 0;
  double coresUsed = 0;
  std::uint64_t tried = 0;
};

RunFigures TimeRun(int workers, bool twoCores, const std::vector<int>& cpus) {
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
  RunFigures figures;
  {
    const ProcessorScope processors(twoCores, cpus);
    const double cpu0 = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    DealGenerator generator(s);
    generator.Run();
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.coresUsed = (ProcessCpuSeconds() - cpu0) / figures.seconds;
    figures.tried = generator.Tried();
  }
  std::filesystem::remove_all(docs);
  return figures;
}

// Returns attempts per second of the widest run.
double SpeedUp(int rounds, const std::vector<int>& cpus) {
  Quiet();
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<Row> rows = {{"1 worker", 1, false, 0, {}, {}, {}},
                           {"every core", cores, false, 0, {}, {}, {}},
                           {"1 worker, 2 cores", 1, true, 2, {}, {}, {}},
                           {"2 workers, 2 cores", 2, true, 2, {}, {}, {}}};
  std::printf("\nSpeed-up: %d deals x %d attempts, files written; %d rounds; %d processors, two-core rows on %d,%d\n",
              kRunDeals, kRunAttempts, rounds, cores, cpus[0], cpus[1]);
  std::printf("load average before: %s\n", LoadAverage().c_str());
  std::uint64_t tried = 0;
  for (int round = 0; round < rounds; ++round) {
    for (Row& row : rows) {
      const RunFigures run = TimeRun(row.workers, row.twoCores, cpus);
      row.seconds.push_back(run.seconds);
      row.coresUsed.push_back(run.coresUsed);
      tried = run.tried;
    }
    for (Row& row : rows) row.ratios.push_back(rows[static_cast<std::size_t>(row.baseline)].seconds.back() / row.seconds.back());
  }
  std::printf("load average after:  %s\n", LoadAverage().c_str());
  std::printf("%-20s %8s %10s %10s %10s %11s %14s\n", "row", "workers", "median s", "min s", "max s", "cpu/wall",
              "x one worker");
  for (const Row& row : rows) {
    std::printf("%-20s %8d %10.3f %10.3f %10.3f %11.1f %13.2fx\n", row.name, row.workers, Median(row.seconds),
                *std::min_element(row.seconds.begin(), row.seconds.end()),
                *std::max_element(row.seconds.begin(), row.seconds.end()), Median(row.coresUsed),
                Median(row.ratios));
  }
  const double widest = Median(rows[1].seconds);
  return widest > 0 ? static_cast<double>(tried) * kRunAttempts / widest : 0;
}

// The two-core rows' processors: --cpus=A,B, or the first two this process may use.
std::vector<int> TwoCpus(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    int a = 0, b = 0;
    if (std::sscanf(argv[i], "--cpus=%d,%d", &a, &b) == 2 && a >= 0 && b >= 0 && a < CPU_SETSIZE && b < CPU_SETSIZE) {
      return {a, b};
    }
  }
  cpu_set_t allowed;
  sched_getaffinity(0, sizeof allowed, &allowed);
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE && cpus.size() < 2; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
  }
  while (cpus.size() < 2) cpus.push_back(cpus.empty() ? 0 : cpus.front());
  return cpus;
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
  const std::vector<int> cpus = TwoCpus(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double rate = SpeedUp(rounds, cpus);
  const double total = kShippedDeals / kAcceptance * kShippedAttempts;
  std::printf("\nFull set: %.0f deals x %d attempts at %.0f%% acceptance = %.2e attempts\n",
              kShippedDeals, kShippedAttempts, kAcceptance * 100, total);
  if (rate > 0) {
    std::printf("at %.0f attempts/s (every core above): about %.1f minutes\n", rate, total / rate / 60);
  }
  return 0;
}
