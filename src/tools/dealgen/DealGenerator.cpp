/*
 * Judges shuffles on several worker threads and numbers the accepted ones on the calling thread.
 * Workers take candidates from a CandidateSchedule, judge them with their own DealSolver and put
 * the results in a shared map. Run consumes that map strictly in candidate order through
 * `frontier`, so a deal's number does not depend on which worker finished first. Accepted deals go
 * to deals_, to the CSV text and, when files are wanted, to a DealFileWriter, which is finished
 * last so that its result can be returned.
 */
#include "tools/dealgen/DealGenerator.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "base/Log.h"
#include "tools/dealgen/CandidateSchedule.h"
#include "tools/dealgen/DealFileWriter.h"

namespace freecell::tools {

void ConfigureTool(DealSolver& tool, const GeneratorSettings& s) {
  tool._timeMaxStepCanSolve = s.StepLimit;
  tool._timeSolveMap = s.Attempts;
  tool.IndexStart = s.FirstDeal;
  tool._totalMapToGenerate = s.EndDeal;
  tool.MinWinRate = s.MinWins;
  tool.MaxWinRate = s.MaxWins;
  tool.Seed = s.Seed;
  tool.DocumentsFolder = s.DocumentsFolder;
  tool.RequireWinnable = s.RequireWinnable;
}

DealGenerator::DealGenerator(GeneratorSettings settings) : settings_(std::move(settings)) {}

// hardware_concurrency returns 0 when the count cannot be determined; one worker is used then,
// since a run without workers would judge nothing.
int DealGenerator::DefaultWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

// EndDeal is exclusive: deals 1 to 100 have EndDeal 101 and give "1_100".
std::string DealGenerator::StatisticsFileName() const {
  return std::to_string(settings_.FirstDeal) + "_" + std::to_string(settings_.EndDeal - 1);
}

// The time left is rounded to whole seconds: 3725.4 becomes 3725 and prints as 01:02:05. Zero
// keeps the dashes, both before the first deal and once no deals remain.
std::string DealGenerator::FormatProgress(const GeneratorProgress& p) {
  char left[32] = "--:--:--";
  if (p.SecondsLeft > 0) {
    const long s = static_cast<long>(p.SecondsLeft + 0.5);
    std::snprintf(left, sizeof left, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  }
  char line[200];
  std::snprintf(line, sizeof line,
                "Total map generated: %d/%d  shuffles tried: %llu  %.1f shuffles/s  time left %s",
                p.Accepted, p.Total, static_cast<unsigned long long>(p.Tried),
                p.ShufflesPerSecond, left);
  return line;
}

namespace {

struct CandidateResult {
  bool Accepted = false;
  LevelData Level;
  DealStatistics Statistics;
};

}  // namespace

bool DealGenerator::Run(const std::function<void(const GeneratorProgress&)>& onProgress) {
  deals_.clear();
  strCSV_.clear();
  tried_ = 0;
  // An empty or reversed range gives 0: no worker starts, the numbering loop is skipped and no
  // table is queued.
  const int total = std::max(0, settings_.EndDeal - settings_.FirstDeal);
  const auto start = std::chrono::steady_clock::now();
  const int workers = settings_.Workers > 0 ? settings_.Workers : DefaultWorkers();

  std::mutex mutex;
  std::condition_variable ready;
  std::map<std::uint64_t, CandidateResult> results;  // judged, not yet numbered
  CandidateSchedule schedule(total, workers);

  auto work = [&](int worker) {
    DealSolver tool;
    ConfigureTool(tool, settings_);
    tool.Cancel = &schedule.CancelFlag(worker);
    while (const std::optional<std::uint64_t> candidate = schedule.Take(worker)) {
      CandidateResult result;
      result.Accepted = tool.JudgeCandidate(*candidate);
      // Cancelled: the candidate can no longer become a deal, whatever the judgment got to.
      if (tool.Cancel->load()) continue;
      if (result.Accepted) {
        schedule.NoteAccepted(*candidate);
        result.Level = tool.LastWinLevelData;
        if (result.Level.ListCard.empty()) result.Level.ListCard = tool._deckNumberList;
        result.Statistics = tool.CurrentStatistics();
      }
      {
        std::lock_guard lock(mutex);
        // Rejected candidates are stored too: the numbering loop advances one candidate at a time
        // and would never get past a gap.
        results.emplace(*candidate, std::move(result));
      }
      ready.notify_one();
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(workers));
  for (int i = 0; i < workers && total > 0; ++i) threads.emplace_back(work, i);

  DealSolver paths;  // names the files exactly as a single tool would
  ConfigureTool(paths, settings_);
  std::optional<DealFileWriter> files;
  if (settings_.WriteFiles) files.emplace();
  std::uint64_t frontier = 0;
  auto lastReport = start;
  auto report = [&] {
    if (!onProgress) return;
    GeneratorProgress p;
    p.Accepted = static_cast<int>(deals_.size());
    p.Total = total;
    p.Tried = frontier;
    p.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    p.ShufflesPerSecond = p.Seconds > 0 ? static_cast<double>(frontier) / p.Seconds : 0;
    // Assumes the remaining deals take as long on average as those so far: 4 of 10 deals in 20 s
    // leaves 20 / 4 * 6 = 30 s.
    if (p.Accepted > 0) p.SecondsLeft = p.Seconds / p.Accepted * (total - p.Accepted);
    onProgress(p);
  };

  // Numbers the judged candidates in candidate order; the files go to the writer thread.
  while (static_cast<int>(deals_.size()) < total) {
    if (settings_.Cancel != nullptr && settings_.Cancel->load()) break;
    std::optional<CandidateResult> result;
    {
      std::unique_lock lock(mutex);
      // The timeout lets the loop look at Cancel and the report clock even while the next
      // candidate takes long. A result above the frontier stays in the map: if 6 is judged before
      // 5, it waits until 5 has been consumed.
      ready.wait_for(lock, std::chrono::milliseconds(200),
                     [&] { return results.count(frontier) > 0; });
      if (auto it = results.find(frontier); it != results.end()) {
        result = std::move(it->second);
        results.erase(it);
      }
    }
    if (result) {
      ++frontier;
      if (result->Accepted) {
        AcceptedDeal deal;
        // Uses the count before the push_back below: with FirstDeal 100, the third accepted deal
        // becomes 102.
        deal.IdMap = settings_.FirstDeal + static_cast<int>(deals_.size());
        deal.Candidate = frontier - 1;
        deal.Level = std::move(result->Level);
        deal.Statistics = result->Statistics;
        strCSV_ += MakeStatisticsLine(deal.IdMap, deal.Statistics);
        if (files) {
          // Logged as the single tool logs its files, in deal order.
          const std::string path = paths.SolutionFilePath(std::to_string(deal.IdMap));
          Log::Error("Path: " + path);
          files->Add(path, LevelDataToJson(deal.Level), "solution file");
        }
        deals_.push_back(std::move(deal));
      }
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReport >= std::chrono::seconds(1)) {
      lastReport = now;
      report();
    }
  }
  // Must come before the joins: after an early Cancel the workers would otherwise go on taking
  // candidates. The joins in turn keep the schedule, map and mutex alive until no worker uses
  // them.
  schedule.StopAll();
  for (auto& t : threads) t.join();
  tried_ = frontier;
  if (files && total > 0) {
    // With the last solution files: one batch, one folder sync.
    const std::string path = paths.StatisticsFilePath(StatisticsFileName());
    Log::Info("File csv at: " + path + "___info: " + strCSV_);
    files->Add(path, strCSV_, "statistics table");
  }
  const bool filesOk = !files || files->Finish();
  Log::Info("------------------------- Generate Done -------------------------------");
  report();
  return filesOk;
}

}  // namespace freecell::tools
