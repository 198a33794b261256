// Greedy attempts per second on one core and on all cores, and what that means for the
// shipped set (10416 deals judged with 1000 attempts of at most 500 steps).

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "base/Log.h"
#include "tools/dealgen/DealGenerator.h"

namespace freecell::tools {
namespace {

constexpr int kShippedSteps = 500;
constexpr int kShippedAttempts = 1000;
constexpr double kShippedDeals = 10416;
constexpr double kAcceptance = 10416.0 / 12060.0;  // shuffles won at least once (seed 1009)

double gAllCoresRate = 0;  // attempts per second of the widest generator run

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

// The generator on N workers; reports attempts per second and the full-set estimate.
void BM_GeneratorWorkers(benchmark::State& state) {
  Quiet();
  const int workers = static_cast<int>(state.range(0));
  GeneratorSettings s;
  s.StepLimit = kShippedSteps;
  s.Attempts = 100;
  s.FirstDeal = 1;
  s.EndDeal = 1 + 8 * workers;
  s.MinWins = 0;
  s.MaxWins = 100;
  s.Seed = 1009;
  s.Workers = workers;
  s.WriteFiles = false;
  double attempts = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    DealGenerator generator(s);
    generator.Run();
    attempts += static_cast<double>(generator.Tried()) * s.Attempts;
  }
  state.counters["attempts/s"] = benchmark::Counter(attempts, benchmark::Counter::kIsRate);
  state.counters["workers"] = workers;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (seconds > 0) gAllCoresRate = attempts / seconds;
}
BENCHMARK(BM_GeneratorWorkers)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
}  // namespace freecell::tools

int main(int argc, char** argv) {
  using namespace freecell::tools;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double total = kShippedDeals / kAcceptance * kShippedAttempts;
  std::printf("\nFull set: %.0f deals x %d attempts at %.0f%% acceptance = %.2e attempts\n",
              kShippedDeals, kShippedAttempts, kAcceptance * 100, total);
  if (gAllCoresRate > 0) {
    std::printf("at %.0f attempts/s (the widest run above): about %.1f minutes\n", gAllCoresRate,
                total / gAllCoresRate / 60);
  }
  return 0;
}
