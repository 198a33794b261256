#pragma once
// Runs the deal generator on every core. Each worker owns a DealSolver (its own board and
// random stream); candidate shuffle c always uses the stream (seed, c) and accepted deals are
// numbered in candidate order, so a seed gives the same deals whatever the number of workers.
// Workers stop judging candidates that can no longer become deals (CandidateSchedule), and the
// solution files are written by a thread of their own in batches (DealFileWriter).

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/dealgen/DealSolver.h"

namespace freecell::tools {

struct GeneratorSettings {
  int StepLimit = 300;       // _timeMaxStepCanSolve
  int Attempts = 100;        // _timeSolveMap
  int FirstDeal = 1;         // IndexStart
  int EndDeal = 1;           // _totalMapToGenerate: one past the last deal number
  int MinWins = 0;           // MinWinRate
  int MaxWins = 100;         // MaxWinRate
  std::uint64_t Seed = 1;
  std::string DocumentsFolder = ".";
  int Workers = 0;           // 0: every core
  bool WriteFiles = true;    // solution files and the statistics table
  bool RequireWinnable = false;  // the exact judge (DealSolver::RequireWinnable)
  // Set from another thread, it ends the run early with the deals made so far.
  const std::atomic<bool>* Cancel = nullptr;
};

struct GeneratorProgress {
  int Accepted = 0;          // deals produced so far
  int Total = 0;             // deals to produce
  std::uint64_t Tried = 0;   // shuffles judged so far
  double Seconds = 0;        // since the start
  double ShufflesPerSecond = 0;
  double SecondsLeft = 0;    // estimate; 0 until the first deal
};

struct AcceptedDeal {
  int IdMap = 0;
  std::uint64_t Candidate = 0;
  LevelData Level;           // card list and the last winning move list
  DealStatistics Statistics;
};

class DealGenerator {
 public:
  explicit DealGenerator(GeneratorSettings settings);

  // Produces the deals; `onProgress` runs on the calling thread about once a second and once
  // at the end. Returns false when a file could not be written.
  bool Run(const std::function<void(const GeneratorProgress&)>& onProgress = {});

  const std::vector<AcceptedDeal>& Deals() const { return deals_; }
  // The statistics table (one line per accepted deal, in deal order).
  const std::string& StrCSV() const { return strCSV_; }
  std::uint64_t Tried() const { return tried_; }
  // The table's file name for WriteToFileCSV: "<first>_<last>".
  std::string StatisticsFileName() const;

  static int DefaultWorkers();
  // One line for a terminal: deals accepted, shuffles tried, rate and time left.
  static std::string FormatProgress(const GeneratorProgress& p);

 private:
  GeneratorSettings settings_;
  std::vector<AcceptedDeal> deals_;
  std::string strCSV_;
  std::uint64_t tried_ = 0;
};

// Applies the generator settings to one tool instance.
void ConfigureTool(DealSolver& tool, const GeneratorSettings& settings);

}  // namespace freecell::tools
