/*
 * Generates FreeCell deals, judges them and replays their stored solutions. A candidate index
 * picks a random stream that shuffles the cards and then drives the randomised attempts, with the
 * exact solver first refusing unproven deals when RequireWinnable is set. Accepted deals become a
 * JSON file each plus a line in strCSV. DeckData keeps the deal as dealt while Board is played on,
 * so each attempt can start again from the same position. Replay needs LoadLevel first: it fills
 * LevelDataTest, whose steps are consumed one by one as they are played, and GameTools collects
 * the history that undo takes back.
 */
#include "tools/dealgen/DealSolver.h"

#include <algorithm>
#include <sstream>

#include "base/AtomicFile.h"
#include "base/Log.h"
#include "config/ResourceFolder.h"
#include "core/BoardMoves.h"
#include "core/BoardSearch.h"

namespace freecell::tools {

std::string MakeStatisticsLine(int idMap, const DealStatistics& s) {
  std::ostringstream line;
  line << "Map_" << idMap << '\t' << s.Wins << '\t' << s.Attempts << '\t' << s.MinMove << '\t'
       << s.MaxMove << '\t' << s.MinMoveStack << '\t' << s.MaxMoveStack << '\t'
       << s.MinMoveFreeCell << '\t' << s.MaxMoveFreeCell << '\t' << s.MinMoveEmptyPile << '\t'
       << s.MaxMoveEmptyPile;
  // The two solver columns are left out, not written as zeros, because ParseStatisticsLine tells a
  // proven deal by its field count: 13 instead of 11.
  if (s.Proven) line << '\t' << s.SolverStates << '\t' << s.SolutionMoves;
  line << '\n';
  return line.str();
}

bool ParseStatisticsLine(const std::string& line, int& idMap, DealStatistics& s) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  // Eleven fields are the map name and ten figures, thirteen add the solver's two. The rfind call
  // with position 0 is a prefix test.
  if ((fields.size() != 11 && fields.size() != 13) || fields[0].rfind("Map_", 0) != 0) {
    Log::Error("Not a statistics line (expected Map_<n> and ten tab-separated numbers, or twelve): " + line);
    return false;
  }
  // stoi and stoull throw when a field does not start with a number or is out of range. By then
  // idMap and part of the figures may already be overwritten, so a caller must not use them after
  // a false return.
  try {
    // Dropping the four characters of the prefix leaves the number: "Map_17" gives 17.
    idMap = std::stoi(fields[0].substr(4));
    int* values[] = {&s.Wins,         &s.Attempts,        &s.MinMove,         &s.MaxMove,
                     &s.MinMoveStack, &s.MaxMoveStack,    &s.MinMoveFreeCell, &s.MaxMoveFreeCell,
                     &s.MinMoveEmptyPile, &s.MaxMoveEmptyPile};
    for (std::size_t i = 0; i < 10; ++i) *values[i] = std::stoi(fields[i + 1]);
    s.Proven = fields.size() == 13;
    if (s.Proven) {
      s.SolverStates = std::stoull(fields[11]);
      s.SolutionMoves = std::stoi(fields[12]);
    }
  } catch (const std::exception&) {
    Log::Error("Statistics line has a field that is not a number: " + line);
    return false;
  }
  return true;
}

// The minimum fields have no initialiser in the class, so they must be set here. They start high
// so that a real count can lower them, and ResetDealStatistics sets them again for each judged
// deal.
DealSolver::DealSolver()
    : _minMove(9000000),
      _minMoveStack(9000000),
      _minMoveFreeCell(9000000),
      _minMoveEmptyPile(9000000) {}

// --- generation ------------------------------------------------------------------------------

std::vector<int> DealSolver::GenerateListNumber() {
  // A negative card count is treated as zero and yields an empty list; converted directly to
  // size_t it would become a huge size.
  std::vector<int> remaining(static_cast<std::size_t>(std::max(_totalCardInDeck, 0)));
  for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = static_cast<int>(i);
  std::vector<int> result;
  result.reserve(remaining.size());
  while (!remaining.empty()) {
    const auto pick = static_cast<std::size_t>(random.NextIndex(static_cast<int>(remaining.size())));
    result.push_back(remaining[pick]);
    // Erasing keeps the remaining numbers in order. Swapping in the last element would be faster,
    // but the same seed would then give different shuffles. With 0, 1, 2, 3 left and pick 1, card
    // 1 is dealt and 0, 2, 3 stay.
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return result;
}

freecell::DeckData DealSolver::ParseListNumberToDeckData(const std::vector<int>& listNumber) {
  // The counts are public settings that may change between deals, so they are handed over before
  // each one.
  GameTools.TotalCardInDeck = _totalCardInDeck;
  GameTools.TotalPileInDeck = _totalPileInDeck;
  return GameTools.ParseListNumberToDeckData(listNumber);
}

void DealSolver::AutoGenerateMap() {
  // Continues the current random stream without reseeding, and leaves Board and _deckNumberList
  // alone.
  _listNumberCard = GenerateListNumber();
  DeckData = ParseListNumberToDeckData(_listNumberCard);
  _listLevelData.push_back(LevelData{_listNumberCard, {}});
}

void DealSolver::AutoGenerateAndSolveMap() {
  IsGenrateCompleted = false;
  strCSV.clear();
  IdMap = IndexStart;
  // Candidates are numbered apart from deals: a refused shuffle uses up a candidate index but no
  // deal number. With IndexStart 5, if candidate 0 is refused and candidate 1 accepted, deal 5 is
  // candidate 1.
  std::uint64_t candidate = 0;
  while (IdMap < _totalMapToGenerate) {
    if (JudgeCandidate(candidate++)) {
      RecordAcceptedDeal();
      IdMap += 1;
    }
  }
  Log::Info("------------------------- Generate Done -------------------------------");
  IsGenrateCompleted = true;
  OnDoneGenerate.Raise();
}

bool DealSolver::JudgeCandidate(std::uint64_t candidateIndex) {
  _isMapSolved = false;
  _canSolveThisMap = false;
  // Reseeding here makes the shuffle and the greedy attempts after it depend on Seed and the
  // index, not on what this instance judged before.
  random = DealRandom(Seed, candidateIndex);
  _deckNumberList = GenerateListNumber();
  DeckData = ParseListNumberToDeckData(_deckNumberList);
  Board = DeckData;
  if (RequireWinnable) {
    // JudgeLimits is read only when the judge is first made, so set it before the first judged
    // candidate.
    if (!judge_) judge_ = std::make_unique<solver::Solver>(JudgeLimits);
    LastProof = judge_->Solve(DeckData, Cancel);
    if (LastProof.verdict != solver::SolveVerdict::Solved) {
      // Without this the win count and winning moves of the previous deal would still stand for
      // the refused one.
      ResetDealStatistics();
      return false;
    }
  }
  _canSolveThisMap = SolveMapWithTimeSetup(Board);
  return _canSolveThisMap;
}

void DealSolver::ResetDealStatistics() {
  _timeWin = 0;
  // A deal with no win keeps these values, so its line shows minimums of 99999999 and maximums of
  // 0.
  _minMove = _minMoveStack = _minMoveFreeCell = _minMoveEmptyPile = 99999999;
  _maxMove = _maxMoveStack = _maxMoveFreeCell = _maxMoveEmptyPile = 0;
  LastWinLevelData = LevelData{};
}

bool DealSolver::SolveMapWithTimeSetup(const freecell::DeckData& deck) {
  // The caller passes Board itself, which the attempts overwrite, so the starting position has to
  // be copied first.
  const freecell::DeckData copy = deck;
  ResetDealStatistics();
  for (int attempt = 0; attempt < _timeSolveMap && !Cancelled(); ++attempt) {
    _currentTimeMoveStack = _currentTimeMoveFreeCell = _currentTimeMoveEmptyPile = 0;
    Board = copy;
    _currentTimeSolve = attempt;
    if (SolveMapOneTime(Board)) _timeWin += 1;
  }
  // The bounds are compared with the number of wins, not a percentage; the two agree at the
  // default 100 attempts. With bounds 5 and 30, 12 wins are accepted and 31 refused. A cancelled
  // judgment is refused whatever its count.
  return !Cancelled() && MinWinRate <= _timeWin && _timeWin <= MaxWinRate;
}

bool DealSolver::SolveMapOneTime(freecell::DeckData& deck) {
  LevelDataTest = LevelData{};
  bool won = false;
  // Each pass counts against the limit, even one whose move was refused, so an attempt that keeps
  // drawing refused moves still ends.
  for (int step = 0; step < _timeMaxStepCanSolve && !Cancelled(); ++step) {
    SolveMapData(deck);
    // The flag must be cleared here, or the next attempt would stop after its first step.
    if (isRenew) {
      isRenew = false;
      break;
    }
    if (deck.IsCompleted()) {
      _isMapSolved = true;
      LevelDataTest.ListCard = _deckNumberList;
      LastWinLevelData = LevelDataTest;
      const int moves = static_cast<int>(LevelDataTest.ListMoveData.size());
      _minMove = std::min(_minMove, moves);
      _maxMove = std::max(_maxMove, moves);
      _minMoveStack = std::min(_minMoveStack, _currentTimeMoveStack);
      _maxMoveStack = std::max(_maxMoveStack, _currentTimeMoveStack);
      _minMoveFreeCell = std::min(_minMoveFreeCell, _currentTimeMoveFreeCell);
      _maxMoveFreeCell = std::max(_maxMoveFreeCell, _currentTimeMoveFreeCell);
      _minMoveEmptyPile = std::min(_minMoveEmptyPile, _currentTimeMoveEmptyPile);
      _maxMoveEmptyPile = std::max(_maxMoveEmptyPile, _currentTimeMoveEmptyPile);
      won = true;
      break;
    }
  }
  // LastWinLevelData already has its own copy of a winning list, so clearing this one loses
  // nothing.
  LevelDataTest.ListMoveData.clear();
  return won;
}

void DealSolver::SolveMapData(freecell::DeckData& deck) {
  // The searches in order of preference; the first with a candidate supplies the list.
  using Search = BoardSearch::Steps (*)(const freecell::DeckData&);
  // The order shapes the player: a card goes to a free cell only when the six searches before that
  // one find nothing.
  static constexpr Search kSearches[] = {
      &BoardSearch::RequestFindCardOnSlotToFoundation,
      &BoardSearch::RequestFindCardOnPileToMoveToFoundation,
      &BoardSearch::RequestFindCardOnPileMoveOnPileToMakeEmptyPile,
      &BoardSearch::RequestMoveCardToFillPileEmpty,
      &BoardSearch::RequestFindCardOnSlotToPileNotEmpty,
      &BoardSearch::RequestFindListCardCanMoveOnPile,
      &BoardSearch::RequestFindCardOnPileToMoveToFreeCell,
      &BoardSearch::RequestFindListCardCanMoveOnEmptyPile,
  };
  BoardSearch::Steps candidates;
  for (Search search : kSearches) {
    candidates = search(deck);
    if (!candidates.empty()) break;
  }
  if (candidates.empty()) {
    Log::Info("Not found any move !!! Renew deck data again!!!");
    isRenew = true;
    // Puts the board back to the deal; isRenew tells SolveMapOneTime that the attempt is lost.
    deck = DeckData;
    return;
  }

  StepData& step = candidates[static_cast<std::size_t>(random.NextIndex(static_cast<int>(candidates.size())))];
  bool emptyTarget = false;
  bool run = false;
  if (step.TargetLocation == CardLocation::InPile) {
    const int column = step.ListPileCanMove[static_cast<std::size_t>(
        random.NextIndex(static_cast<int>(step.ListPileCanMove.size())))];
    // Keeps just the drawn column, so the stored solution names the column that was really played.
    step.ListPileCanMove.assign(1, column);
    // This and the run test must be read before PlayStep, which changes both columns.
    emptyTarget = deck.ListPile[static_cast<std::size_t>(column)].IsEmpty();
    const CardData* card = deck.FindCard(step.IdCard);
    const PileData* source = card != nullptr ? deck.PileHolding(*card) : nullptr;
    // A card that is not the last of its column takes the cards above it along. A card from a free
    // cell has no source column and never counts as a run.
    run = source != nullptr && source->GetLastCardRealTime() != card;
  }
  // A refused move (a run too long for an empty column) changed nothing: it is neither part
  // of the solution nor counted.
  if (!BoardMoves::PlayStep(deck, step)) return;
  switch (step.TargetLocation) {
    case CardLocation::InPile:
      if (emptyTarget) {
        if (step.IndexCardOnPile == -1) Log::Error("Add to empty pile....");
        _currentTimeMoveEmptyPile += 1;
      }
      // One move can count twice: a run of three cards into an empty column adds one to both the
      // empty-pile and the stack counter.
      if (run) _currentTimeMoveStack += 1;
      break;
    case CardLocation::InEmptySlot:
      _currentTimeMoveFreeCell += 1;
      break;
    default:
      break;
  }
  LevelDataTest.ListMoveData.push_back(std::move(step));
}

DealStatistics DealSolver::CurrentStatistics() const {
  DealStatistics s;
  s.Wins = _timeWin;
  s.Attempts = _timeSolveMap;
  s.MinMove = _minMove;
  s.MaxMove = _maxMove;
  s.MinMoveStack = _minMoveStack;
  s.MaxMoveStack = _maxMoveStack;
  s.MinMoveFreeCell = _minMoveFreeCell;
  s.MaxMoveFreeCell = _maxMoveFreeCell;
  s.MinMoveEmptyPile = _minMoveEmptyPile;
  s.MaxMoveEmptyPile = _maxMoveEmptyPile;
  // LastProof outlives the deal it was made for, so it counts only while RequireWinnable is on and
  // JudgeCandidate renews it.
  if (RequireWinnable && LastProof.verdict == solver::SolveVerdict::Solved) {
    s.Proven = true;
    s.SolverStates = LastProof.figures.states;
    s.SolutionMoves = static_cast<int>(LastProof.steps.size());
  }
  return s;
}

void DealSolver::RecordAcceptedDeal() {
  // A deal accepted without a win still gets its file (with no solution), so every number
  // that was produced has a deal to play.
  LevelData level = LastWinLevelData;
  if (level.ListCard.empty()) level.ListCard = _deckNumberList;
  WriteToFile(std::to_string(IdMap), LevelDataToJson(level));
  strCSV += MakeStatisticsLine(IdMap, CurrentStatistics());
}

// --- playing a stored solution ---------------------------------------------------------------

bool DealSolver::LoadMapWithTools(const std::string& resourceRoot, int idMapNormal) {
  // Found as the game finds it: Map_<id>, Map_<id>.txt or Map_<id>.json.
  const std::string resource = "Data/RandomDeal/Map_" + std::to_string(idMapNormal);
  const ResourceFolder folder(resourceRoot);
  const std::string path = folder.Describe(resource);
  const auto text = folder.ReadText(resource);
  if (!text) {
    Log::Error("Deal file " + path + " is missing; regenerate or reinstall data/");
    return false;
  }
  const LevelDataParse parsed = ParseLevelData(*text);
  if (!parsed.level) {
    Log::Error("Deal file " + path + " is not a deal: " + parsed.error);
    return false;
  }
  LoadLevel(*parsed.level);
  return true;
}

void DealSolver::LoadLevel(const LevelData& level) {
  LevelDataTest = level;
  _deckNumberList = level.ListCard;
  DeckData = ParseListNumberToDeckData(level.ListCard);
  Board = DeckData;
  // The old records describe moves on the previous board and could not be undone on this one.
  GameTools.ListStepData().clear();
}

namespace {

// The history record of a step played as a targeted move: where the card came from (and
// its position in the column for a free-cell or foundation move) and its one target.
StepData HistoryRecord(const freecell::DeckData& deck, const CardData& card, const StepData& step) {
  StepData record(0, card.ID, -1);
  if (const PileData* pile = deck.PileHolding(card)) {
    record.IdPile = pile->Id;
    if (step.TargetLocation != CardLocation::InPile) record.IndexCardOnPile = pile->IndexOf(card.ID);
  } else {
    // Must be set explicitly: IdPile defaults to 0, a real column, and undo checks it before
    // OldIdSlot.
    record.IdPile = -1;
    record.OldIdSlot = card.SlotId;
  }
  switch (step.TargetLocation) {
    case CardLocation::InPile:
      record.AddPileCanMove(step.ListPileCanMove.front());
      break;
    case CardLocation::InFoundation:
      record.AddToFoundation(step.IdTarget);
      break;
    default:
      record.AddSlotTarget(step.IdTarget);
      break;
  }
  return record;
}

}  // namespace

bool DealSolver::PlayOnBoard(const StepData& step) {
  const CardData* card = Board.FindCard(step.IdCard);
  if (card == nullptr || (step.TargetLocation == CardLocation::InPile && step.ListPileCanMove.empty())) {
    return false;
  }
  // Built before the move, because afterwards the card no longer sits where it came from. It joins
  // the history only if the move is played.
  const StepData record = HistoryRecord(Board, *card, step);
  if (!BoardMoves::PlayStep(Board, step)) return false;
  GameTools.AddStepData(record);
  return true;
}

void DealSolver::PlayStepData(int idStep) {
  if (idStep < 0 || idStep >= static_cast<int>(LevelDataTest.ListMoveData.size())) {
    Log::Info("Step is out range!!!!!!!!!!!!! " + std::to_string(idStep));
    return;
  }
  const auto it = LevelDataTest.ListMoveData.begin() + idStep;
  // Copied because the erase below destroys the element. The step is gone from the list even if
  // the board then refuses it.
  const StepData step = *it;
  LevelDataTest.ListMoveData.erase(it);
  PlayOnBoard(step);
}

// Ends because each call erases a step. This relies on _currentStep being 0, where the next step
// slides into place; an index past the end erases nothing.
void DealSolver::CheatWin() {
  while (!LevelDataTest.ListMoveData.empty()) PlayPerStep();
}

bool DealSolver::RequestUndoToolsSolve() {
  auto& history = GameTools.ListStepData();
  if (history.empty()) return false;
  LastStepData = history.back();
  history.pop_back();
  // The record is already removed at this point, so a failed return to the column or cell does not
  // put it back.
  if (LastStepData.IdPile != -1) return BoardMoves::ReturnToPile(Board, LastStepData);
  if (LastStepData.OldIdSlot != -1) return BoardMoves::ReturnToSlot(Board, LastStepData);
  return false;
}

// --- files -----------------------------------------------------------------------------------

bool DealSolver::WriteToFile(const std::string& fileName, const std::string& text) {
  const std::string path = SolutionFilePath(fileName);
  Log::Error("Path: " + path);
  std::string error;
  if (WriteFileAtomically(path, text, &error)) return true;
  Log::Error("Cannot write the solution file " + path + ": " + error);
  return false;
}

bool DealSolver::WriteToFileCSV(const std::string& fileName, const std::string& text) {
  const std::string path = StatisticsFilePath(fileName);
  Log::Info("File csv at: " + path + "___info: " + text);
  std::string error;
  if (WriteFileAtomically(path, text, &error)) return true;
  Log::Error("Cannot write the statistics table " + path + ": " + error);
  return false;
}

}  // namespace freecell::tools
