// The exact solver on the classic deals: deals per second on one core and on every core, beside
// fc-solve's "-l lg" preset on the same deals when freecell-solver-bin is installed, with the
// ratio, the positions searched and the peak memory. Prints figures; never fails on time.
//
//   solver_bench [--first N] [--last N] [--workers N] [--no-fc-solve] [--one-core-only]
//                [--weights M,N,C,H,E,D,U]   (heuristic weights, for tuning; see Heuristic.h)
//                [--list-over N]             (name the deals that needed more than N positions)
//                [--step N]                  (every N-th deal only, for quick samples)

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Log.h"
#include "solver/RangeSolver.h"
#include "solver/Solver.h"

using namespace freecell::solver;

namespace {

// What the command line can change. Zero workers means the solver's default count, and zero in
// listOver switches the listing off.
struct Options {
  std::uint32_t first = 1;
  std::uint32_t last = 32000;
  int workers = 0;
  bool fcSolve = true;
  bool allCores = true;
  std::uint32_t step = 1;  // every step-th deal of the range (for quick samples)
  HeuristicWeights weights;
  std::uint64_t listOver = 0;
};

struct Run {
  RangeProgress progress;
  std::uint64_t states = 0, mostStates = 0;
  std::uint32_t hardest = 0;
  std::size_t peakBytes = 0;
  std::vector<std::string> notes;  // deals not solved
};

// Both passes come through here and differ only in the worker count, so their figures can be
// compared. The callback fills run by reference, so run has to exist before the range starts.
Run SolveRange(const Options& o, int workers) {
  RangeSolver range({}, workers, o.weights);
  Run run;
  run.progress = range.Run(o.first, o.last, [&](std::uint32_t deal, const SolveResult& r) {
    run.states += r.figures.states;
    // The strict comparison keeps the deal reported first when two tie for the most positions.
    if (r.figures.states > run.mostStates) {
      run.mostStates = r.figures.states;
      run.hardest = deal;
    }
    // The largest single search, not a sum: 3 MB and then 5 MB give 5 MB.
    run.peakBytes = std::max(run.peakBytes, r.figures.peakBytes);
    if (o.listOver > 0 && r.figures.states > o.listOver) {
      run.notes.push_back("deal " + std::to_string(deal) + ": " + std::to_string(r.figures.states) + " positions");
    }
    if (r.verdict != SolveVerdict::Solved) {
      std::string note = "deal " + std::to_string(deal) + ": " + VerdictName(r.verdict);
      if (r.verdict == SolveVerdict::GaveUp) note += std::string(" (") + ReasonName(r.reason) + ")";
      run.notes.push_back(note);
    }
  }, {}, nullptr, o.step);
  return run;
}

// Looks through PATH folder by folder, as a shell does, and returns the first match that may be
// executed, or an empty string.
std::string Find(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  for (std::size_t start = 0; start <= dirs.size();) {
    // Without a further colon find gives npos, which min turns into the end of the text. For
    // "/a:/bc", six characters long, the pieces are 0 to 2 and 3 to 6; then start becomes 7 and
    // the loop ends.
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

// fc-solve's own range solver, one process on one core; seconds, or a negative number when absent.
double FcSolveSeconds(const Options& o) {
  const std::string program = Find("freecell-solver-range-parallel-solve");
  if (program.empty()) return -1;
  if (o.step != 1) return -1;  // it solves whole ranges only
  // Deals 1 to 32000 give the arguments "1 32000 32000 -l lg". The output is thrown away, as only
  // the exit status and the elapsed time are used.
  const std::string command = program + " " + std::to_string(o.first) + " " + std::to_string(o.last) + " " +
                              std::to_string(o.last - o.first + 1) + " -l lg >/dev/null 2>&1";
  const auto began = std::chrono::steady_clock::now();
  // A failed run counts as absent; its short time would otherwise look like a very fast solver.
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void Print(const char* what, const Run& run, int workers) {
  const RangeProgress& p = run.progress;
  std::printf("%-22s %u deals in %.2f s: %.0f deals/s (%d worker%s); %u solved, %u proven unsolvable, %u gave up\n",
              what, p.done, p.seconds, p.seconds > 0 ? p.done / p.seconds : 0.0, workers, workers == 1 ? "" : "s",
              p.solved, p.unsolvable, p.gaveUp);
}

// Fields are written as they are read, so a text with too few numbers leaves some of them changed.
// The caller then ends with the usage text, so half-read weights never reach the solver.
bool ParseWeights(const char* text, HeuristicWeights& w) {
  return std::sscanf(text, "%d,%d,%d,%d,%d,%d,%d", &w.misplaced, &w.nextDepth, &w.cells, &w.notHome, &w.emptyColumns,
                     &w.depth, &w.underRun) == 7;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--first" && hasValue) {
      o.first = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--last" && hasValue) {
      o.last = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--workers" && hasValue) {
      o.workers = std::atoi(argv[++i]);
    } else if (arg == "--weights" && hasValue && ParseWeights(argv[i + 1], o.weights)) {
      ++i;
    } else if (arg == "--step" && hasValue) {
      // Zero, or text that is no number, becomes a step of 1.
      o.step = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10)));
    } else if (arg == "--list-over" && hasValue) {
      o.listOver = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--no-fc-solve") {
      o.fcSolve = false;
    } else if (arg == "--one-core-only") {
      o.allCores = false;
    } else {
      std::fprintf(stderr, "usage: solver_bench [--first N] [--last N] [--workers N] [--no-fc-solve] "
                           "[--one-core-only] [--weights M,N,C,H,E,D,U] [--list-over N] [--step N]\n");
      return 2;
    }
  }
  // strtoul gives 0 for text without digits, so a mistyped --first is caught here too.
  if (o.first < 1 || o.last < o.first) {
    std::fprintf(stderr, "solver_bench: the range must be 1 <= first <= last\n");
    return 2;
  }
  // Keeps Info lines out of the figures. The text is a view that need not end in a zero byte,
  // hence the explicit length.
  freecell::Log::SetSink([](freecell::LogLevel level, std::string_view text) {
    if (level != freecell::LogLevel::Info) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  });
  std::printf("classic deals %u-%u\n", o.first, o.last);

  // Runs with one worker whatever --workers says, because this is the side compared with
  // fc-solve's single process.
  const Run one = SolveRange(o, 1);
  Print("one core:", one, 1);
  for (const std::string& note : one.notes) std::printf("  %s\n", note.c_str());
  std::printf("  positions per deal: mean %.1f, most %llu (deal %u); largest search %.1f MB\n",
              one.progress.done ? static_cast<double>(one.states) / one.progress.done : 0.0,
              static_cast<unsigned long long>(one.mostStates), one.hardest,
              static_cast<double>(one.peakBytes) / (1 << 20));

  if (o.fcSolve) {
    const double seconds = FcSolveSeconds(o);
    if (seconds < 0) {
      std::printf("fc-solve -l lg:        not installed (freecell-solver-bin), no comparison\n");
    } else {
      // A time came back, so the step is 1 and both sides had the same deals. With 32000 deals, 16
      // s for theirs and 8 s for ours give 2000 and 4000 deals/s, a ratio of 2.00.
      const double theirs = (o.last - o.first + 1) / seconds;
      const double ours = one.progress.done / one.progress.seconds;
      std::printf("fc-solve -l lg:        %u deals in %.2f s: %.0f deals/s (one core); ours/theirs %.2f\n",
                  o.last - o.first + 1, seconds, theirs, ours / theirs);
    }
  }

  if (o.allCores) {
    const int workers = o.workers > 0 ? o.workers : RangeSolver::DefaultWorkers();
    const Run all = SolveRange(o, workers);
    Print("every core:", all, workers);
  }

  // A high-water mark over the whole process, so it covers both passes but not fc-solve, which ran
  // as a child. Linux reports it in kilobytes, hence the single division by 1024.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory of the process: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}
