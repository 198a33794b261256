// freecell-cli: plays FreeCell on the rules engine, one JSON request per input
// line and one JSON answer per line. See README.md beside this file.

#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <iostream>
#include <string>

#include "CliSession.h"
#include "LineReader.h"

namespace {

constexpr const char* kUsage =
    "usage: freecell-cli [--data DIR] [--data-dir DIR [--server URL]] [--deal N] [--seed S]\n"
    "  --data DIR  a folder holding MapConfig.csv and Data/RandomDeal/<deal files>\n"
    "  --data-dir DIR  the private data folder: the player's profile is loaded, played on and saved\n"
    "  --server URL    with --data-dir: the profile and best score online at URL (freecell-server)\n"
    "  --deal N    start on deal number N (without a table: the shuffle seeded by N)\n"
    "  --seed S    shuffle seed when no table is in use and no --deal is given (default 1)\n"
    "Then one JSON request per line, for example {\"cmd\":\"tap\",\"card\":51}.\n";

// The whole text must be a number, so "12x" is refused. The wide type lets the caller check the
// range before narrowing.
bool ParseNumber(const char* text, long long& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// Exit codes: 0 for a normal end or --help, 1 when the final save failed, 2 for arguments that
// cannot be used. When an option is repeated, the last one wins.
int main(int argc, char** argv) {
  freecell::CliOptions options;
  std::optional<std::filesystem::path> privateFolder;
  std::optional<std::string> server;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long long number = 0;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--data" && i + 1 < argc) {
      options.dataFolder = argv[++i];
    } else if (arg == "--data-dir" && i + 1 < argc) {
      privateFolder = argv[++i];
    } else if (arg == "--server" && i + 1 < argc) {
      // An option given last without its value fails its condition and ends in the error branch,
      // as a number out of range does.
      server = argv[++i];
    } else if (arg == "--deal" && i + 1 < argc && ParseNumber(argv[i + 1], number) && number >= 0 &&
               number <= 1000000000) {
      // The upper limit fits an int, so the cast keeps the value. The number is read from the next
      // argument before i moves past it.
      options.deal = static_cast<int>(number);
      ++i;
    } else if (arg == "--seed" && i + 1 < argc && ParseNumber(argv[i + 1], number) && number >= 0 &&
               number <= 4294967295LL) {
      options.seed = static_cast<std::uint32_t>(number);
      ++i;
    } else {
      std::cerr << "freecell-cli: cannot use the argument " << arg << "\n" << kUsage;
      return 2;
    }
  }
  if (server && !privateFolder) {
    std::cerr << "freecell-cli: --server needs --data-dir (the player's profile and account live there)\n" << kUsage;
    return 2;
  }
  freecell::CliSession session(options, privateFolder, server);
  // endl flushes, so a program talking through a pipe gets each answer before it must send the
  // next request.
  std::cout << session.Start() << std::endl;
  freecell::LineReader lines(std::cin);
  std::string line;
  // A line that is too long is answered and reading goes on; only the end of the input stops the
  // loop.
  for (auto read = lines.Next(line); read != freecell::LineReader::Result::End; read = lines.Next(line)) {
    const std::string answer =
        read == freecell::LineReader::Result::TooLong ? session.RefuseLongLine(lines.MaxBytes()) : session.Handle(line);
    if (!answer.empty()) std::cout << answer << std::endl;
  }
  // Finish is called only after the last request, and its result decides the exit code.
  if (!session.Finish()) {
    std::cerr << "freecell-cli: the profile could not be saved at the end (see the error above); "
                 "the progress since its last save is lost\n";
    return 1;
  }
  return 0;
}
