// freecell-dealgen: the developer tool that generates, judges and ships the game's deals.
//
//   generate  the developer panel's Generate: solution files and statistics table
//   strip     empty the recorded solutions of deal files (ToolsClearData)
//   replay    play a stored solution on a fresh board and say whether it wins
//   ship      the whole shipped data set: deals, daily deals, type-4 deals, deal table, pools
//   prove     solve every deal file of a data folder exactly and report any not proven winnable

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>

#include "base/AtomicFile.h"
#include "base/Log.h"
#include "model/Date.h"
#include "persistence/FileIO.h"
#include "tools/dealgen/DealGenerator.h"
#include "tools/dealgen/DealProof.h"
#include "tools/dealgen/DealTable.h"
#include "tools/dealgen/ToolsClearData.h"

using namespace freecell;
using namespace freecell::tools;
namespace fs = std::filesystem;

namespace {

// Shown on stderr, with exit code 2, when the command is missing or unknown or when replay gets no
// file. The defaults quoted here are typed again as fallbacks in SettingsFrom, DefaultDocuments,
// Strip, Ship and Prove, so change both places together.
constexpr const char* kUsage = R"(usage: freecell-dealgen COMMAND [options]

commands:
  generate   judge random shuffles and write the accepted deals' solution files
             and statistics table under DOCUMENTS/DoduRiviVeve/Solve
  strip      empty ListMoveData of DATA/Data/RandomDeal/Map_0 .. Map_<count-1>
  replay     play the solution stored in a deal file and report whether it wins
  ship       regenerate the shipped data set into DATA; every deal it writes is then
             proven winnable by the exact solver, or the run fails
  prove      solve every deal file of DATA exactly; fails when one is not proven winnable

options (generate, ship):
  --steps N        step limit of one attempt                  (default 300)
  --attempts N     attempts per deal                          (default 100)
  --count N        number of deals                            (default 10)
  --first N        first deal number                          (default 1)
  --min-wins N     fewest winning attempts to accept a deal   (default 0)
  --max-wins N     most winning attempts to accept a deal     (default 100)
  --seed N         seed of the shuffles and of the players    (default 1)
  --documents DIR  documents folder                           (default $HOME/Documents)
  --workers N      worker threads                             (default: every core)
  --winnable       the exact judge: accept only shuffles the solver proves winnable, and
                   add its positions and solution moves to each statistics line
  --quiet          no progress line
ship only:
  --data DIR       data folder to fill                        (default data)
  --daily N        daily-challenge deals                      (default 366)
  --type4 N        type-4 new-deal pool deals                 (default 50)
  --pool-rows N    rows per new-deal pool                     (default 200)
strip:   --data DIR --count N
prove:   --data DIR --workers N
replay:  FILE
)";

// Keys are stored without their two dashes and values as raw text; a number is checked only when a
// command asks for it through Int.
struct Options {
  std::map<std::string, std::string> values;
  std::vector<std::string> positional;
  bool Has(const std::string& key) const { return values.count(key) > 0; }
  std::string Get(const std::string& key, const std::string& fallback) const {
    const auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
  }
  // An absent key gives the fallback. A value that is not wholly a base-10 number ends the process
  // with code 2, so callers need no error path.
  long long Int(const std::string& key, long long fallback) const {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    char* end = nullptr;
    const long long v = std::strtoll(it->second.c_str(), &end, 10);
    // "12x" stops at the x and is refused; an empty value leaves end at the start and is refused
    // too.
    if (end == it->second.c_str() || *end != '\0') {
      std::fprintf(stderr, "freecell-dealgen: --%s needs a whole number, got \"%s\"\n",
                   key.c_str(), it->second.c_str());
      std::exit(2);
    }
    return v;
  }
};

// Reading starts at `first`, which main sets to 2 to pass over the program name and the command. A
// repeated option keeps its last value.
Options Parse(int argc, char** argv, int first) {
  Options o;
  for (int i = first; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The size test leaves a bare "--" among the positional arguments, and so does anything with a
    // single dash, such as "-x".
    if (arg.size() > 2 && arg[0] == '-' && arg[1] == '-') {
      const std::string key(argv[i] + 2);
      // Options without a value must be named here, otherwise they would take the next argument as
      // theirs.
      if (key == "quiet" || key == "winnable") {
        o.values[key] = "1";
      } else if (i + 1 < argc) {
        // The next argument is consumed whatever it looks like, so "--seed -5" gives -5. Moving i
        // here keeps the loop from reading it again as a positional.
        o.values[key] = argv[++i];
      } else {
        std::fprintf(stderr, "freecell-dealgen: --%s needs a value\n", key.c_str());
        std::exit(2);
      }
    } else {
      o.positional.emplace_back(arg);
    }
  }
  return o;
}

// Without HOME the folder becomes "./Documents", relative to the working directory.
std::string DefaultDocuments() {
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/Documents";
}

// Expected lines (one per file, one per stuck attempt) are counted, the rest shown.
void InstallQuietLog() {
  Log::SetSink([](LogLevel level, std::string_view text) {
    if (level == LogLevel::Info) return;
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (text.rfind("Path: ", 0) == 0 || text.rfind("Add to empty pile", 0) == 0) return;
    // The leading newline steps off a progress line that is still being rewritten in place. The
    // explicit length is needed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "\n%s: %.*s\n", ToString(level), static_cast<int>(text.size()),
                 text.data());
  });
}

// Shared by generate and ship; ship then replaces FirstDeal and EndDeal with a numbering of its
// own.
GeneratorSettings SettingsFrom(const Options& o) {
  GeneratorSettings s;
  s.StepLimit = static_cast<int>(o.Int("steps", 300));
  s.Attempts = static_cast<int>(o.Int("attempts", 100));
  s.FirstDeal = static_cast<int>(o.Int("first", 1));
  // EndDeal is one past the last deal: first 1 and count 10 give 11, for deals 1 to 10.
  s.EndDeal = s.FirstDeal + static_cast<int>(o.Int("count", 10));
  s.MinWins = static_cast<int>(o.Int("min-wins", 0));
  s.MaxWins = static_cast<int>(o.Int("max-wins", 100));
  s.Seed = static_cast<std::uint64_t>(o.Int("seed", 1));
  s.DocumentsFolder = o.Get("documents", DefaultDocuments());
  // Zero stands for the help text's "every core".
  s.Workers = static_cast<int>(o.Int("workers", 0));
  s.RequireWinnable = o.Has("winnable");
  return s;
}

// Returns the generator's own verdict; the callback only reports. Progress goes to stderr, so
// stdout keeps just the result lines.
bool RunGenerator(DealGenerator& generator, const Options& o) {
  const bool showProgress = !o.Has("quiet");
  const bool tty = isatty(fileno(stderr));
  const bool ok = generator.Run([&](const GeneratorProgress& p) {
    if (!showProgress) return;
    // On a terminal each report returns to the start of the line and overwrites the last, the
    // trailing spaces covering the tail of a slightly longer one. In a pipe or log file each
    // report gets its own line.
    std::fprintf(stderr, tty ? "\r%s   " : "%s\n", DealGenerator::FormatProgress(p).c_str());
    std::fflush(stderr);
  });
  if (showProgress && tty) std::fprintf(stderr, "\n");
  return ok;
}

// Exit code 2 means refused settings, 1 a failed run and 0 success.
int Generate(const Options& o) {
  const GeneratorSettings s = SettingsFrom(o);
  // A negative count shows up as an end before the start: first 1 with count -3 gives EndDeal -2.
  // A count of zero passes.
  if (s.EndDeal < s.FirstDeal || s.Attempts < 0 || s.StepLimit < 0) {
    std::fprintf(stderr, "freecell-dealgen: counts must not be negative\n");
    return 2;
  }
  DealGenerator generator(s);
  const bool ok = RunGenerator(generator, o);
  std::printf("%zu deals from %llu shuffles; files in %s%s\n", generator.Deals().size(),
              static_cast<unsigned long long>(generator.Tried()), s.DocumentsFolder.c_str(),
              kSolveFolder);
  return ok ? 0 : 1;
}

// Count falls back to 0 here, not to the 10 of generate, so a plain strip visits nothing. Numbers
// start at 0, so reaching Map_10 takes --count 11. Skipped files only lower the printed number;
// the exit code stays 0.
int Strip(const Options& o) {
  ToolsClearData clear;
  clear.ResourceRoot = o.Get("data", "data");
  clear._totalMapReplace = static_cast<int>(o.Int("count", 0));
  std::printf("%d deal files stripped\n", clear.ReplaceAllData());
  return 0;
}

// Plays the stored solution on a fresh board.
bool SolutionWins(const LevelData& level) {
  // A new solver for each call keeps an earlier deal's board out of the verdict. The level must be
  // loaded before CheatWin plays it, and the answer is read from the board that is left.
  tools::DealSolver tool;
  tool.LoadLevel(level);
  tool.CheatWin();
  return tool.Board.IsCompleted();
}

// Exit code 0 means the solution wins, 1 that the file could not be read or parsed or does not
// win, and 2 that no file was named. Only the first positional argument is used.
int Replay(const Options& o) {
  if (o.positional.empty()) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const std::string path = o.positional[0];
  const FileIO::ReadResult file = FileIO::ReadWholeFile(path);
  // Read failures are turned into a parse result without a level, so the single check below
  // reports all three kinds of failure.
  const LevelDataParse parsed =
      file.status == FileIO::ReadResult::Status::Read ? ParseLevelData(file.content)
      : file.status == FileIO::ReadResult::Status::Missing
          ? LevelDataParse{std::nullopt, "there is no such file"}
          : LevelDataParse{std::nullopt, "it cannot be read (" + file.error + ")"};
  if (!parsed.level) {
    std::fprintf(stderr, "freecell-dealgen: %s is not a deal file: %s\n", path.c_str(), parsed.error.c_str());
    return 1;
  }
  const bool won = SolutionWins(*parsed.level);
  std::printf("%s: %zu stored steps, %s\n", path.c_str(), parsed.level->ListMoveData.size(),
              won ? "wins" : "does not win");
  return won ? 0 : 1;
}

// The daily deal of day `dayOfLeapYear` (0 is 1 January) in the calendar's naming,
// "DailyChallenge_<month>_<day - 1>". The calendar has a row for 29 February.
std::string DailyFileName(int dayOfLeapYear) {
  // A leap year is fixed so that day 59 is 29 February: 59 - 31 = 28 gives "DailyChallenge_2_28".
  // Day 60 leaves 29, which February's 29 days use up, and gives "DailyChallenge_3_0".
  constexpr std::int32_t kLeapYear = 2024;
  std::int32_t month = 1;
  // Stopping at December bounds the month. The last day, 365, arrives there as 30 and gives
  // "DailyChallenge_12_30"; Ship allows no more than 366 daily deals.
  while (month < 12 && dayOfLeapYear >= DaysInMonth(kLeapYear, month)) {
    dayOfLeapYear -= DaysInMonth(kLeapYear, month++);
  }
  return "DailyChallenge_" + std::to_string(month) + "_" + std::to_string(dayOfLeapYear);
}

// The order matters: generate, clear the old folders, replay and write, strip, prove, and only
// then write the tables. A failure at any step returns before the later ones, so the tables are
// never built from deals that did not pass the proof.
int Ship(const Options& o) {
  GeneratorSettings s = SettingsFrom(o);
  const std::string data = o.Get("data", "data");
  const int count = static_cast<int>(o.Int("count", 10));
  const int daily = static_cast<int>(o.Int("daily", 366));
  const int type4 = static_cast<int>(o.Int("type4", 50));
  const int poolRows = static_cast<int>(o.Int("pool-rows", 200));
  if (count <= 0 || daily < 0 || type4 < 0 || daily > 366) {
    std::fprintf(stderr, "freecell-dealgen: ship needs --count > 0, --daily 0..366, --type4 >= 0\n");
    return 2;
  }
  // One run: the deals, then the daily deals, then the type-4 deals.
  s.FirstDeal = 1;
  // The three groups share one numbering and are told apart by range. With 10, 366 and 50, deals 1
  // to 10 are the numbered ones, 11 to 376 the daily ones and 377 to 426 type-4, and EndDeal is
  // 427.
  s.EndDeal = 1 + count + daily + type4;
  DealGenerator generator(s);
  // The old deal files are still in place here, so a run that fails to generate costs nothing.
  if (!RunGenerator(generator, o)) return 1;

  // A file that cannot be written ends the run: a partial data set must not look shipped.
  auto write = [](const std::string& path, const std::string& text) {
    std::string error;
    if (WriteFileAtomically(path, text, &error)) return true;
    Log::Error("Cannot write " + path + ": " + error + "; the data set is incomplete, run ship again");
    return false;
  };
  std::error_code ec;
  // Cleared first because a smaller set would not overwrite a larger one: after a run of 20, a run
  // of 10 would leave Map_11 to Map_20 behind.
  fs::remove_all(data + "/Data/RandomDeal", ec);
  fs::remove_all(data + "/Data/DailyChallenge", ec);
  std::vector<DealMeasure> measures;
  int unsolved = 0;
  for (const AcceptedDeal& deal : generator.Deals()) {
    // A deal without recorded moves has nothing to replay and goes on; the proof further down
    // still judges its cards.
    if (!deal.Level.ListMoveData.empty() && !SolutionWins(deal.Level)) {
      std::fprintf(stderr, "freecell-dealgen: the stored solution of deal %d does not win\n",
                   deal.IdMap);
      return 1;
    }
    // Counted over all three groups, and only reported at the end; it does not stop the run.
    if (deal.Statistics.Wins == 0) ++unsolved;
    std::string path;
    // Daily and type-4 deals are written without moves from the start, because ToolsClearData
    // visits only the numbered Map files.
    LevelData stripped{deal.Level.ListCard, {}};
    if (deal.IdMap <= count) {
      // Written with its solution, then stripped in place like every shipped deal.
      path = data + "/Data/RandomDeal/Map_" + std::to_string(deal.IdMap) + ".txt";
      if (!write(path, LevelDataToJson(deal.Level))) return 1;
      // Only the numbered deals are measured, so the deal table and the pools are built from them
      // alone.
      measures.push_back({deal.IdMap, deal.Statistics});
      continue;
    }
    if (deal.IdMap <= count + daily) {
      // Subtracting 1 makes the day zero-based: with count 10, deal 11 is day 0 and becomes
      // "DailyChallenge_1_0".
      path = data + "/Data/DailyChallenge/" + DailyFileName(deal.IdMap - count - 1) + ".txt";
    } else {
      // Also zero-based: with 10 and 366 before it, deal 377 becomes Map_4_0.
      path = data + "/Data/RandomDeal/Map_4_" + std::to_string(deal.IdMap - count - daily - 1) +
             ".txt";
    }
    if (!write(path, LevelDataToJson(stripped))) return 1;
  }
  ToolsClearData clear;
  clear.ResourceRoot = data;
  // The bound is exclusive and the files start at Map_1, so count + 1 is needed to reach the last.
  // Map_0 is not written here and is merely skipped.
  clear._totalMapReplace = count + 1;
  const int strippedCount = clear.ReplaceAllData();

  // Every deal that ships is proven winnable, whatever judged it.
  const DealProofReport proof = DealProof::Prove(data, s.Workers);
  std::printf("%s\n", DealProof::Summary(proof).c_str());
  if (!proof.Failed.empty()) {
    for (const std::string& failure : proof.Failed) std::fprintf(stderr, "freecell-dealgen: %s\n", failure.c_str());
    std::fprintf(stderr, "freecell-dealgen: %zu deals are not proven winnable; the data set must not ship\n",
                 proof.Failed.size());
    return 1;
  }

  // Kept in a variable because the closing lines read the target rate and the model attempts from
  // it after the table is built.
  TierDesign design;
  const std::vector<MapData> rows = BuildMapTable(measures, design);
  if (!write(data + "/Config/MapConfig.csv", MapTableCsv(rows))) return 1;
  // The pools are drawn from the finished table rows, and each pool's name becomes the suffix of
  // its file.
  for (const NewDealPool& pool : BuildNewDealPools(rows, poolRows)) {
    if (!write(data + "/Config/NewDealConfig" + pool.Name + ".csv", pool.Csv)) return 1;
    std::printf("pool %s: %d rows\n", pool.Name.c_str(), pool.Rows);
  }
  std::printf("%d deals (%d stripped), %d daily, %d type-4 from %llu shuffles; %d never won\n",
              count, strippedCount, daily, type4,
              static_cast<unsigned long long>(generator.Tried()), unsolved);
  std::printf("tier model players (attempts for %.0f%% on their own tier):",
              design.TargetWinRate * 100);
  for (double k : design.ModelAttempts) std::printf(" %.1f", k);
  std::printf("\n");
  return 0;
}

}  // namespace

int Prove(const Options& o) {
  const DealProofReport proof = DealProof::Prove(o.Get("data", "data"), static_cast<int>(o.Int("workers", 0)));
  for (const std::string& failure : proof.Failed) std::printf("%s\n", failure.c_str());
  std::printf("%s\n", DealProof::Summary(proof).c_str());
  // With no files there are no failures either, so this check keeps a mistyped folder from passing
  // as proven.
  if (proof.Files == 0) {
    std::fprintf(stderr, "freecell-dealgen: no deal files under %s/Data\n", o.Get("data", "data").c_str());
    return 1;
  }
  return proof.Failed.empty() ? 0 : 1;
}

// Options are parsed before the command is looked up, so a missing value is reported first. The
// log sink goes in before any command runs, so that their messages pass through it.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const std::string command = argv[1];
  const Options options = Parse(argc, argv, 2);
  InstallQuietLog();
  if (command == "generate") return Generate(options);
  if (command == "strip") return Strip(options);
  if (command == "replay") return Replay(options);
  if (command == "ship") return Ship(options);
  if (command == "prove") return Prove(options);
  std::fprintf(stderr, "%s", kUsage);
  return 2;
}
