/*
 * Checks stored deals by running each one through the solver and tallying the verdicts. Prove
 * collects the deal files, parses their card lists up front, then hands the boards to a
 * RangeSolver by index; files, cards and the solver's callbacks all share that index. Summary
 * turns the finished report into one line of text.
 */
#include "tools/dealgen/DealProof.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/LevelData.h"
#include "core/ToolsCheat.h"
#include "persistence/FileIO.h"
#include "solver/RangeSolver.h"

namespace freecell::tools {

namespace fs = std::filesystem;

DealProofReport DealProof::Prove(const std::string& dataFolder, int workers) {
  DealProofReport report;
  std::vector<std::string> files;
  for (const char* sub : {"/Data/RandomDeal", "/Data/DailyChallenge"}) {
    // With the error_code overload a folder that is missing yields no entries instead of throwing,
    // so a data folder with just one of the two still works.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataFolder + sub, ec)) {
      if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
    }
  }
  // Directory iteration order is unspecified; sorting gives every run the same index for the same
  // file.
  std::sort(files.begin(), files.end());
  report.Files = static_cast<int>(files.size());
  std::vector<std::vector<int>> cards(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const FileIO::ReadResult file = FileIO::ReadWholeFile(files[i]);
    const LevelDataParse parsed = file.status == FileIO::ReadResult::Status::Read ? ParseLevelData(file.content)
                                                                                   : LevelDataParse{};
    if (parsed.level) {
      cards[i] = parsed.level->ListCard;
    } else {
      // The file's card list stays empty, which keeps the indices aligned and marks the entry for
      // the result callback to skip.
      report.Failed.push_back(files[i] + ": not a readable deal file");
    }
  }
  solver::RangeSolver range({}, workers);
  const ToolsCheat dealer;
  const solver::RangeProgress progress = range.RunBoards(
      static_cast<std::uint32_t>(files.size()),
      [&](std::uint32_t i) { return dealer.ParseListNumberToDeckData(cards[i]); },
      [&](std::uint32_t i, const solver::SolveResult& r) {
        if (cards[i].empty()) return;  // already reported as unreadable
        report.States += r.figures.states;
        if (r.figures.states > report.MostStates) {
          report.MostStates = r.figures.states;
          report.Hardest = files[i];
        }
        if (r.verdict == solver::SolveVerdict::Solved) {
          ++report.Proven;
        } else {
          std::string verdict = solver::VerdictName(r.verdict);
          // Giving up is not a proof that the deal is lost, so the reason is added to tell the
          // cases apart.
          if (r.verdict == solver::SolveVerdict::GaveUp) verdict += std::string(" (") + solver::ReasonName(r.reason) + ")";
          report.Failed.push_back(files[i] + ": " + verdict);
        }
      });
  report.Seconds = progress.seconds;
  return report;
}

std::string DealProof::Summary(const DealProofReport& r) {
  char line[512];
  // The mean divides by all files, unreadable ones included: 300 positions over 3 files print 100
  // even if one could not be read. With no files it prints 0 rather than dividing by zero.
  std::snprintf(line, sizeof line, "%d of %d deal files proven winnable in %.1f s; positions: mean %.0f, most %llu (%s)",
                r.Proven, r.Files, r.Seconds, r.Files ? static_cast<double>(r.States) / r.Files : 0.0,
                static_cast<unsigned long long>(r.MostStates), r.Hardest.c_str());
  return line;
}

}  // namespace freecell::tools
