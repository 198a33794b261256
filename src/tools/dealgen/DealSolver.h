#pragma once
// The deal generator and solver: shuffles a deal, plays it `_timeSolveMap` times with a
// randomised greedy player and accepts it when its number of wins lies in
// [`MinWinRate`, `MaxWinRate`]. Each instance plays on a board of its own through the game's
// rules engine (BoardSearch for the candidates, BoardMoves for the moves), so several can run
// at once (DealGenerator gives one to every worker) and the tool never disagrees with the game
// on what is legal.
//
// Output, under `DocumentsFolder` + "/DoduRiviVeve/Solve": "Map_<n>.txt" (the deal and the
// winning move list of its last won attempt) and, through WriteToFileCSV, the statistics table.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/DeckData.h"
#include "core/LevelData.h"
#include "core/StepData.h"
#include "core/ToolsCheat.h"
#include "solver/Solver.h"
#include "tools/dealgen/DealRandom.h"

namespace freecell::tools {

// The per-deal figures of one judged deal (the statistics line).
struct DealStatistics {
  int Wins = 0;
  int Attempts = 0;
  int MinMove = 99999999, MaxMove = 0;
  int MinMoveStack = 99999999, MaxMoveStack = 0;
  int MinMoveFreeCell = 99999999, MaxMoveFreeCell = 0;
  int MinMoveEmptyPile = 99999999, MaxMoveEmptyPile = 0;
  // The exact judge's effort, when it judged the deal (DealSolver::RequireWinnable).
  bool Proven = false;
  std::uint64_t SolverStates = 0;  // positions the solver searched
  int SolutionMoves = 0;           // moves of its solution
};

// "Map_<n>" and the ten figures, tab-separated, ended by a line feed; a deal the exact judge
// proved winnable has two more: the solver's positions and its solution's moves.
std::string MakeStatisticsLine(int idMap, const DealStatistics& stats);
// Nothing (logged) when the line is not such a line.
bool ParseStatisticsLine(const std::string& line, int& idMap, DealStatistics& stats);

inline constexpr const char* kSolveFolder = "/DoduRiviVeve/Solve";

class DealSolver {
 public:
  DealSolver();

  // --- settings -------------------------------------------------------------------------------
  int _totalCardInDeck = 52;
  int _totalPileInDeck = 8;
  int _timeMaxStepCanSolve = 300;
  int _timeSolveMap = 100;
  int _totalMapToGenerate = 0;
  int IndexStart = 0;
  int MinWinRate = 0;
  int MaxWinRate = 100;
  std::uint64_t Seed = 0;          // with the candidate index, seeds each shuffle's stream
  std::string DocumentsFolder = ".";  // output root; the files go under kSolveFolder
  // The exact judge: a shuffle the solver does not prove winnable is turned down before any
  // greedy attempt (one it gives up on, too), and the solver's effort joins the statistics.
  bool RequireWinnable = false;
  solver::SolveLimits JudgeLimits{.maxStates = 2'000'000, .maxBytes = std::size_t{512} << 20};
  // Set from another thread, it ends the judgment under way soon after (between two steps of an
  // attempt, or inside the exact judge's search): JudgeCandidate then turns the deal down, and
  // what the tool holds about it is incomplete.
  const std::atomic<bool>* Cancel = nullptr;

  Event<> OnDoneGenerate;

  // --- state ----------------------------------------------------------------------------------
  freecell::DeckData DeckData;       // the last dealt deck
  std::vector<int> _listNumberCard;  // the last shuffled card list
  bool IsGenrateCompleted = false;
  StepData LastStepData;
  std::vector<LevelData> _listLevelData;
  int _currentStep = 0;
  LevelData LevelDataTest;
  bool isRenew = false;
  int IdMap = 0;
  bool _isMapSolved = false;
  bool _canSolveThisMap = false;
  int _minMove, _maxMove = 0;
  int _currentTimeMoveStack = 0, _minMoveStack, _maxMoveStack = 0;
  int _currentTimeMoveFreeCell = 0, _minMoveFreeCell, _maxMoveFreeCell = 0;
  int _currentTimeMoveEmptyPile = 0, _minMoveEmptyPile, _maxMoveEmptyPile = 0;
  std::vector<int> _deckNumberList;
  std::string strCSV;
  int _timeWin = 0;
  int _currentTimeSolve = 0;
  DealRandom random;

  // The live board, and the game's deal tool object: the dealer and the board's move history.
  freecell::DeckData Board;
  freecell::ToolsCheat GameTools;

  // The winning move list of the last won attempt of the deal being judged.
  LevelData LastWinLevelData;
  // The exact judge's answer on the deal being judged (RequireWinnable).
  solver::SolveResult LastProof;

  // --- generation -----------------------------------------------------------------------------
  // Uses and advances `random`.
  std::vector<int> GenerateListNumber();
  freecell::DeckData ParseListNumberToDeckData(const std::vector<int>& listNumber);
  // Shuffles and deals one deck into `DeckData`, keeping its card list in `_listLevelData`.
  void AutoGenerateMap();
  // Produces deals `IndexStart` .. `_totalMapToGenerate` - 1 on this thread.
  void AutoGenerateAndSolveMap();
  // Shuffles and judges candidate `candidateIndex` of a run (its own random stream).
  bool JudgeCandidate(std::uint64_t candidateIndex);
  bool SolveMapWithTimeSetup(const freecell::DeckData& deck);
  // A lost attempt that ran out of moves leaves `deck` as `DeckData` was dealt.
  bool SolveMapOneTime(freecell::DeckData& deck);
  void SolveMapData(freecell::DeckData& deck);
  DealStatistics CurrentStatistics() const;
  // Writes the accepted deal `IdMap` (solution file) and appends its statistics line.
  void RecordAcceptedDeal();

  // --- playing a stored solution on `Board` ---------------------------------------------------
  // Loads "Data/RandomDeal/Map_<id>" from `resourceRoot` into `LevelDataTest` and deals it.
  bool LoadMapWithTools(const std::string& resourceRoot, int idMapNormal);
  void LoadLevel(const LevelData& level);
  void PlayStepData(int idStep);
  void PlayPerStep() { PlayStepData(_currentStep); }
  // Plays every remaining stored step, first to last (the Win buttons).
  void CheatWin();
  std::vector<StepData>& ListStepData() { return GameTools.ListStepData(); }
  void AddStepData(const StepData& step) { GameTools.AddStepData(step); }
  // Plays a step on `Board` as the game's targeted move does, with its history record.
  bool PlayOnBoard(const StepData& step);
  // Takes the newest history record of `Board` into `LastStepData` and reverses it.
  bool RequestUndoToolsSolve();

  // --- files ----------------------------------------------------------------------------------
  std::string SolveFolderPath() const { return DocumentsFolder + kSolveFolder; }
  // The files WriteToFile and WriteToFileCSV write for `fileName`.
  std::string SolutionFilePath(const std::string& fileName) const {
    return SolveFolderPath() + "/Map_" + fileName + ".txt";
  }
  std::string StatisticsFilePath(const std::string& fileName) const {
    return SolveFolderPath() + "/Map_" + fileName + ".csv";
  }
  bool WriteToFile(const std::string& fileName, const std::string& text);
  bool WriteToFileCSV(const std::string& fileName, const std::string& text);

 private:
  void ResetDealStatistics();
  bool Cancelled() const { return Cancel != nullptr && Cancel->load(std::memory_order_relaxed); }

  std::unique_ptr<solver::Solver> judge_;  // made on first use, kept warm for the next deals
};

}  // namespace freecell::tools
