// freecell-solve: the exact solver from the command line. Solves a classic numbered deal, a range
// of them on every core, a deal file, or the position of a freecell-cli session, and prints the
// verdict, the moves and the figures. See the tools table in the top README.

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "core/LevelData.h"
#include "core/ToolsCheat.h"
#include "persistence/FileIO.h"
#include "solver/ClassicDeals.h"
#include "solver/RangeSolver.h"
#include "solver/Solver.h"
#include "tools/solve/SessionPosition.h"
#include "tools/solve/SolutionText.h"

using namespace freecell;
using namespace freecell::solver;

namespace {

// Printed to standard output by --help and to standard error by Fail. The default limits it quotes
// are set in SolveLimits, not here, so the text has to be kept in step by hand.
constexpr const char* kUsage = R"(usage: freecell-solve [options] (--deal N | --range A-B | --file PATH | --session PATH)
  --deal N          classic numbered deal N (1-2147483647), numbered as other FreeCell programs do
  --range A-B       classic deals A to B on every core, with a progress line and a summary
  --file PATH       a deal file ({"ListCard":[52 card numbers], ...})
  --session PATH    the position of a freecell-cli session: its output, the last answer counts
                    ("-" reads standard input)
options:
  --moves text|cli|none   print the moves as text (default), as freecell-cli requests (the deal, then
                          one drop per move; the verdict goes to standard error), or not
  --max-states N          give up after N positions (default 30000000)
  --max-memory MB         give up before the search needs more memory (default 2048)
  --max-seconds S         give up after S seconds (default: no limit)
  --workers N             threads for --range (default: every core)
  --quiet                 no progress line
exit status: 0 solved (every deal of a range), 1 proven unsolvable, 3 gave up, 2 bad input
)";

enum class MoveStyle { Text, Cli, None };

// Parse returns it with exactly one of the first four members set, and main relies on that.
// `workers` stays 0 when --workers is not given.
struct Options {
  std::optional<std::int64_t> deal;
  std::optional<std::pair<std::int64_t, std::int64_t>> range;
  std::optional<std::string> file;
  std::optional<std::string> session;
  MoveStyle moves = MoveStyle::Text;
  SolveLimits limits;
  int workers = 0;
  bool quiet = false;
};

// The whole text must be a number: "12x" stops at the x and fails, and so do an empty text, a
// leading space or plus sign, and a value too big for 64 bits. A minus sign is accepted, so
// callers check the range.
bool ParseInt(std::string_view text, std::int64_t& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Never returns, so the parsing code can go on as if its input were good. Exit status 2 is the
// "bad input" of the usage text.
[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "freecell-solve: %s\n%s", message.c_str(), kUsage);
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  // Counts occurrences, not kinds, so "--deal 1 --deal 2" is refused too.
  int targets = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Steps `i` over the value it takes, so call it once per option. It takes the next argument
    // whatever it looks like: "--file --quiet" names a file called "--quiet".
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Fail(arg + " needs a value");
      return argv[++i];
    };
    // Keeps the text as well as the number, because calling value() again for the message would
    // consume another argument.
    auto number = [&](std::int64_t low, std::int64_t high) {
      const std::string text = value();
      std::int64_t n = 0;
      if (!ParseInt(text, n) || n < low || n > high) {
        Fail(arg + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not \"" +
             text + "\"");
      }
      return n;
    };
    if (arg == "--help" || arg == "-h") {
      std::printf("%s", kUsage);
      std::exit(0);
    } else if (arg == "--deal") {
      o.deal = number(ClassicDeals::kFirst, ClassicDeals::kLast);
      ++targets;
    } else if (arg == "--range") {
      const std::string text = value();
      const auto dash = text.find('-');
      std::int64_t a = 0, b = 0;
      // Splits at the first dash: "5-9" gives 5 and 9, while "-5-9" leaves nothing before the dash
      // and fails. A equal to B is a range of one deal. The validity tests also make the later
      // casts to 32 bits lossless.
      if (dash == std::string::npos || !ParseInt(text.substr(0, dash), a) || !ParseInt(text.substr(dash + 1), b) ||
          !ClassicDeals::IsValidNumber(a) || !ClassicDeals::IsValidNumber(b) || b < a) {
        Fail("--range needs A-B with 1 <= A <= B <= 2147483647, not \"" + text + "\"");
      }
      o.range = {a, b};
      ++targets;
    } else if (arg == "--file") {
      o.file = value();
      ++targets;
    } else if (arg == "--session") {
      o.session = value();
      ++targets;
    } else if (arg == "--moves") {
      const std::string style = value();
      if (style == "text") {
        o.moves = MoveStyle::Text;
      } else if (style == "cli") {
        o.moves = MoveStyle::Cli;
      } else if (style == "none") {
        o.moves = MoveStyle::None;
      } else {
        Fail("--moves is text, cli or none, not \"" + style + "\"");
      }
    } else if (arg == "--max-states") {
      o.limits.maxStates = static_cast<std::uint64_t>(number(1, 4'000'000'000));
    } else if (arg == "--max-memory") {
      // Shifting by 20 turns MB into bytes: 2048 becomes 2147483648. The largest value accepted, 1
      // << 20 MB, is 2^40 bytes and needs a 64-bit size_t.
      o.limits.maxBytes = static_cast<std::size_t>(number(1, 1 << 20)) << 20;
    } else if (arg == "--max-seconds") {
      const std::string text = value();
      char* end = nullptr;
      const double s = std::strtod(text.c_str(), &end);
      // Refuses text with no number, text with something after the number, and zero or less.
      // Written as !(s > 0), the test also refuses NaN, which s <= 0 would let through.
      if (end == text.c_str() || *end != '\0' || !(s > 0)) Fail("--max-seconds needs a positive number");
      o.limits.maxSeconds = s;
    } else if (arg == "--workers") {
      o.workers = static_cast<int>(number(1, 1024));
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else {
      Fail("cannot use the argument " + arg);
    }
  }
  // Tested after the loop, so --help works without a target.
  if (targets != 1) Fail("give exactly one of --deal, --range, --file, --session");
  return o;
}

// One MB is 1 << 20 bytes here, the same unit as --max-memory: 1572864 bytes print as "1.5 MB".
std::string Megabytes(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
  return text;
}

// Used for a single result and for the notes of a range. A reason is added when the solver gave
// up, a move count when it solved the deal.
std::string Verdict(const SolveResult& r) {
  std::string text = VerdictName(r.verdict);
  if (r.verdict == SolveVerdict::GaveUp) text += std::string(" (") + ReasonName(r.reason) + ")";
  if (r.verdict == SolveVerdict::Solved) text += ", " + std::to_string(r.steps.size()) + " moves";
  return text;
}

int ExitCode(SolveVerdict verdict) {
  switch (verdict) {
    case SolveVerdict::Solved:
      return 0;
    case SolveVerdict::ProvenUnsolvable:
      return 1;
    case SolveVerdict::GaveUp:
      return 3;
  }
  // Reached for a value outside the enum, which then counts as giving up. Without a default case,
  // compilers can warn when a new verdict is not handled above.
  return 3;
}

// `dealCards`: the card list when the position is a deal; with --moves cli it is sent first, so
// the output alone plays a fresh freecell-cli session.
int SolveOne(const std::string& name, const DeckData& deck, const std::vector<int>& dealCards, const Options& o) {
  Solver solver(o.limits);
  const SolveResult r = solver.Solve(deck);
  // With --moves cli standard output carries only requests; the verdict goes to standard error.
  FILE* report = o.moves == MoveStyle::Cli ? stderr : stdout;
  std::fprintf(report, "%s: %s\n", name.c_str(), Verdict(r).c_str());
  if (!r.message.empty()) std::fprintf(report, "  %s\n", r.message.c_str());
  std::fprintf(report, "figures: %llu positions, %llu expanded, %.1f ms, peak memory %s\n",
               static_cast<unsigned long long>(r.figures.states), static_cast<unsigned long long>(r.figures.expanded),
               r.figures.seconds * 1000, Megabytes(r.figures.peakBytes).c_str());
  if (r.verdict == SolveVerdict::Solved) {
    if (o.moves == MoveStyle::Text) {
      // The lines are replayed from the same board that was solved; any other start would make the
      // steps meaningless.
      for (const std::string& line : tools::SolutionText::Lines(deck, r.steps)) std::printf("%s\n", line.c_str());
    } else if (o.moves == MoveStyle::Cli) {
      // The list is empty for a session position: its drops go to a session that already holds the
      // cards, and a deal request would start it over.
      if (!dealCards.empty()) std::printf("%s\n", tools::SolutionText::CliDeal(dealCards).c_str());
      for (const std::string& line : tools::SolutionText::CliDrops(r.steps)) std::printf("%s\n", line.c_str());
    }
  }
  return ExitCode(r.verdict);
}

int SolveRange(std::uint32_t first, std::uint32_t last, const Options& o) {
  RangeSolver range(o.limits, o.workers);
  // On a terminal each progress line overwrites the last with \r; in a file or pipe each gets a
  // line of its own.
  const bool tty = isatty(fileno(stderr));
  // With `most` at 0 and a strict comparison below, the first deal reported with the top count
  // stays `hardest` on a tie.
  std::uint64_t states = 0, most = 0;
  std::uint32_t hardest = first;
  std::size_t peak = 0, moves = 0;
  // Kept until the run is over, so they do not break into the progress line. They print in the
  // order the results arrived.
  std::vector<std::string> notes;
  // These totals have no lock, so the code depends on Run never making two of these calls at once.
  auto onResult = [&](std::uint32_t deal, const SolveResult& r) {
    states += r.figures.states;
    peak = std::max(peak, r.figures.peakBytes);
    if (r.figures.states > most) {
      most = r.figures.states;
      hardest = deal;
    }
    if (r.verdict == SolveVerdict::Solved) {
      // Counts moves of solved deals alone, to match the division by p.solved in the summary.
      // `states` covers each reported deal and is divided by p.done.
      moves += r.steps.size();
    } else {
      notes.push_back("deal " + std::to_string(deal) + ": " + Verdict(r) + " (" + std::to_string(r.figures.states) +
                      " positions)");
    }
  };
  auto onProgress = [&](const RangeProgress& p) {
    // --quiet silences the progress line; the notes and the summary still print.
    if (o.quiet) return;
    // Both guards avoid dividing by zero at the start. With 500 of 2000 deals done in 10 s, the
    // rate is 50 and the time left 1500 / 50 = 30 s.
    const double rate = p.seconds > 0 ? p.done / p.seconds : 0;
    const double left = rate > 0 ? (p.total - p.done) / rate : 0;
    // The spaces at the end of the terminal form cover what a longer line before it left behind.
    std::fprintf(stderr, tty ? "\r%u/%u deals  solved %u  unsolvable %u  gave up %u  %.0f deals/s  %.0f s left   "
                             : "%u/%u deals  solved %u  unsolvable %u  gave up %u  %.0f deals/s  %.0f s left\n",
                 p.done, p.total, p.solved, p.unsolvable, p.gaveUp, rate, left);
    std::fflush(stderr);
  };
  const RangeProgress p = range.Run(first, last, onResult, onProgress);
  // The last \r line has no line end, so this moves the summary to a fresh line.
  if (!o.quiet && tty) std::fprintf(stderr, "\n");
  for (const std::string& note : notes) std::printf("%s\n", note.c_str());
  std::printf("%u deals in %.2f s (%.0f deals/s) on %d workers: %u solved, %u proven unsolvable, %u gave up\n", p.done,
              p.seconds, p.seconds > 0 ? p.done / p.seconds : 0.0, range.Workers(), p.solved, p.unsolvable, p.gaveUp);
  std::printf("positions per deal: mean %.0f, most %llu (deal %u); moves per solution: mean %.1f; peak memory of one "
              "search %s\n",
              p.done ? static_cast<double>(states) / p.done : 0.0, static_cast<unsigned long long>(most), hardest,
              p.solved ? static_cast<double>(moves) / p.solved : 0.0, Megabytes(peak).c_str());
  // Giving up outranks unsolvable: a range with one of each exits with 3, since its outcome is not
  // fully known.
  if (p.gaveUp > 0) return 3;
  return p.unsolvable > 0 ? 1 : 0;
}

// Reports its own errors, so main just returns 2 on nullopt. It hands back the card list rather
// than a board because SolveOne may also have to print the list as a deal request.
std::optional<std::vector<int>> ReadDealFile(const std::string& path) {
  const FileIO::ReadResult file = FileIO::ReadWholeFile(path);
  if (file.status != FileIO::ReadResult::Status::Read) {
    // The joined error string is a temporary that lives until the end of this statement, long
    // enough for its c_str() to be printed.
    std::fprintf(stderr, "freecell-solve: cannot read %s%s\n", path.c_str(),
                 file.status == FileIO::ReadResult::Status::Missing ? ": there is no such file"
                                                                     : (": " + file.error).c_str());
    return std::nullopt;
  }
  const LevelDataParse parsed = ParseLevelData(file.content);
  if (!parsed.level) {
    std::fprintf(stderr, "freecell-solve: %s is not a deal file: %s\n", path.c_str(), parsed.error.c_str());
    return std::nullopt;
  }
  return parsed.level->ListCard;
}

std::optional<DeckData> ReadSession(const std::string& path) {
  std::string problem;
  std::optional<DeckData> deck;
  if (path == "-") {
    deck = tools::SessionPosition::Read(std::cin, problem);
  } else {
    std::ifstream in(path);
    // Tested before reading, because a file that did not open would otherwise look like a session
    // without a board.
    if (!in) {
      std::fprintf(stderr, "freecell-solve: cannot read the session output %s\n", path.c_str());
      return std::nullopt;
    }
    deck = tools::SessionPosition::Read(in, problem);
  }
  // Both ways of reading share this message; for standard input the name shown is "-".
  if (!deck) std::fprintf(stderr, "freecell-solve: %s: %s\n", path.c_str(), problem.c_str());
  return deck;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  // Installed before any solving. Info messages are dropped and the rest go to standard error, so
  // standard output holds results or requests alone. A string_view need not end in a null
  // character, hence the explicit length in %.*s.
  Log::SetSink([](LogLevel level, std::string_view text) {
    if (level != LogLevel::Info) {
      std::fprintf(stderr, "%s: %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    }
  });
  if (o.range) return SolveRange(static_cast<std::uint32_t>(o.range->first), static_cast<std::uint32_t>(o.range->second), o);
  if (o.deal) {
    // Kept in a variable because the board is built from it and --moves cli prints it.
    const std::vector<int> cards = ClassicDeals::Cards(static_cast<std::uint32_t>(*o.deal));
    return SolveOne("deal " + std::to_string(*o.deal), ToolsCheat().ParseListNumberToDeckData(cards), cards, o);
  }
  if (o.file) {
    const std::optional<std::vector<int>> cards = ReadDealFile(*o.file);
    if (!cards) return 2;
    return SolveOne(*o.file, ToolsCheat().ParseListNumberToDeckData(*cards), *cards, o);
  }
  // With the other three ruled out above, Parse guarantees that `session` is set, so it is read
  // without a test.
  const std::optional<DeckData> deck = ReadSession(*o.session);
  if (!deck) return 2;
  // The empty list marks a position that is not a fresh deal, so no deal request is printed.
  return SolveOne("session position", *deck, {}, o);
}
