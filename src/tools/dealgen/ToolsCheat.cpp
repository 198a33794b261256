/*
 * Generates random deals, has a randomised solver play each one repeatedly, and keeps those whose
 * number of wins falls within a set range. A card list becomes a board, the solver adds its moves
 * to LevelDataTest, and a winning attempt is copied to LastWinLevelData, from which the deal file
 * is written. The counters behind the statistics line are shared members reset per deal, so a deal
 * must be recorded before the next is judged. The same board and move list also serve to replay a
 * stored solution and to undo moves, once a level has been loaded.
 */
#include "tools/dealgen/ToolsCheat.h"

#include <algorithm>
#include <sstream>

#include "base/Log.h"
#include "tools/dealgen/FileUtil.h"

namespace freecell::tools {

std::string MakeStatisticsLine(int idMap, const DealStatistics& s) {
  std::ostringstream line;
  // The field order here must match the values array in ParseStatisticsLine, which assigns by
  // position.
  line << "Map_" << idMap << '\t' << s.Wins << '\t' << s.Attempts << '\t' << s.MinMove << '\t'
       << s.MaxMove << '\t' << s.MinMoveStack << '\t' << s.MaxMoveStack << '\t'
       << s.MinMoveFreeCell << '\t' << s.MaxMoveFreeCell << '\t' << s.MinMoveEmptyPile << '\t'
       << s.MaxMoveEmptyPile << '\n';
  return line.str();
}

bool ParseStatisticsLine(const std::string& line, int& idMap, DealStatistics& s) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  // Eleven fields are the label plus ten numbers; rfind with position 0 matches only at the start,
  // so it acts as a prefix test.
  if (fields.size() != 11 || fields[0].rfind("Map_", 0) != 0) {
    Log::Error("Not a statistics line (expected Map_<n> and ten tab-separated numbers): " + line);
    return false;
  }
  // std::stoi throws on text without a leading number and on overflow. Fields are stored as they
  // are parsed, so after a false return idMap and s may already be partly overwritten.
  try {
    idMap = std::stoi(fields[0].substr(4));
    int* values[] = {&s.Wins,         &s.Attempts,        &s.MinMove,         &s.MaxMove,
                     &s.MinMoveStack, &s.MaxMoveStack,    &s.MinMoveFreeCell, &s.MaxMoveFreeCell,
                     &s.MinMoveEmptyPile, &s.MaxMoveEmptyPile};
    for (std::size_t i = 0; i < 10; ++i) *values[i] = std::stoi(fields[i + 1]);
  } catch (const std::exception&) {
    Log::Error("Statistics line has a field that is not a number: " + line);
    return false;
  }
  return true;
}

// The minimums start high so that the first recorded win replaces them through std::min.
ToolsCheat::ToolsCheat()
    : _minMove(9000000),
      _minMoveStack(9000000),
      _minMoveFreeCell(9000000),
      _minMoveEmptyPile(9000000) {}

// --- generation ------------------------------------------------------------------------------

std::vector<int> ToolsCheat::GenerateListNumber() {
  // A negative deck size is clamped to 0 and gives an empty list.
  std::vector<int> remaining(static_cast<std::size_t>(std::max(_totalCardInDeck, 0)));
  for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = static_cast<int>(i);
  std::vector<int> result;
  result.reserve(remaining.size());
  // Draws without replacement, so no number repeats. From 0 1 2 3, picking index 2 yields card 2
  // and leaves 0 1 3, where index 2 now means card 3.
  while (!remaining.empty()) {
    const auto pick = static_cast<std::size_t>(random.NextIndex(static_cast<int>(remaining.size())));
    result.push_back(remaining[pick]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return result;
}

SolverBoard ToolsCheat::ParseListNumberToDeckData(const std::vector<int>& listNumber) const {
  SolverBoard deck;
  deck.Deal(listNumber, _totalPileInDeck);
  return deck;
}

// Deals from the current state of the generator without solving, so the stored level has an empty
// move list.
void ToolsCheat::AutoGenerateMap() {
  _listNumberCard = GenerateListNumber();
  DeckData = ParseListNumberToDeckData(_listNumberCard);
  _listLevelData.push_back(LevelData{_listNumberCard, {}});
}

void ToolsCheat::AutoGenerateAndSolveMap() {
  IsGenrateCompleted = false;
  strCSV.clear();
  IdMap = IndexStart;
  std::uint64_t candidate = 0;
  // _totalMapToGenerate is an exclusive end number, not a count: starting at 1 with a total of 5
  // produces deals 1 to 4. The candidate index also advances on rejected deals, while IdMap
  // advances only on accepted ones, which keeps the numbering free of gaps.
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

bool ToolsCheat::JudgeCandidate(std::uint64_t candidateIndex) {
  _isMapSolved = false;
  _canSolveThisMap = false;
  // A fresh generator per candidate keeps the draws of earlier candidates from affecting this one.
  // The deal and then the solver's choices draw from it in turn, so adding or reordering a draw
  // changes the results that follow.
  random = DealRandom(Seed, candidateIndex);
  _deckNumberList = GenerateListNumber();
  DeckData = ParseListNumberToDeckData(_deckNumberList);
  Board = DeckData;
  _canSolveThisMap = SolveMapWithTimeSetup(Board);
  return _canSolveThisMap;
}

void ToolsCheat::ResetDealStatistics() {
  _timeWin = 0;
  _minMove = _minMoveStack = _minMoveFreeCell = _minMoveEmptyPile = 99999999;
  _maxMove = _maxMoveStack = _maxMoveFreeCell = _maxMoveEmptyPile = 0;
  // An empty ListCard later tells RecordAcceptedDeal that no attempt won.
  LastWinLevelData = LevelData{};
}

bool ToolsCheat::SolveMapWithTimeSetup(const SolverBoard& deck) {
  // JudgeCandidate passes the member Board as deck, and the loop overwrites Board, so the starting
  // position has to be copied first.
  const SolverBoard copy = deck;
  ResetDealStatistics();
  // The generator is not reseeded between attempts, so each one continues the random sequence and
  // can take a different path through the same deal.
  for (int attempt = 0; attempt < _timeSolveMap; ++attempt) {
    _currentTimeMoveStack = _currentTimeMoveFreeCell = _currentTimeMoveEmptyPile = 0;
    Board = copy;
    Board.Reload();
    _currentTimeSolve = attempt;
    if (SolveMapOneTime(Board)) _timeWin += 1;
  }
  // Both bounds are inclusive and compare the number of wins, not a percentage: with bounds 2 and
  // 5, two or five wins are accepted and six are not. A lower bound of 0 admits a deal that was
  // never won.
  return MinWinRate <= _timeWin && _timeWin <= MaxWinRate;
}

// Plays until the board is complete, no move is found or the step limit is reached. A refused move
// also uses up a step.
bool ToolsCheat::SolveMapOneTime(SolverBoard& deck) {
  LevelDataTest = LevelData{};
  bool won = false;
  for (int step = 0; step < _timeMaxStepCanSolve; ++step) {
    SolveMapData(deck);
    // Tested before completion because SolveMapData has already put the board back to its deal
    // when it sets this flag.
    if (isRenew) {
      isRenew = false;
      break;
    }
    if (deck.IsCompleted()) {
      _isMapSolved = true;
      LevelDataTest.ListCard = _deckNumberList;
      // Each win overwrites the one before, so the saved solution is the last winning attempt, not
      // the shortest.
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
  // The winning moves were copied above, so clearing them here does not lose the solution.
  LevelDataTest.ListMoveData.clear();
  return won;
}

void ToolsCheat::SolveMapData(SolverBoard& deck) {
  // The searches in order of preference; the first with a candidate supplies the list.
  using Search = void (SolverBoard::*)(std::vector<StepData>&) const;
  // Order matters: a later search runs only if all earlier ones found nothing, so a foundation
  // move is preferred to filling a free cell.
  static constexpr Search kSearches[] = {
      &SolverBoard::RequestFindCardOnSlotToFoundation,
      &SolverBoard::RequestFindCardOnPileToMoveToFoundation,
      &SolverBoard::RequestFindCardOnPileMoveOnPileToMakeEmptyPile,
      &SolverBoard::RequestMoveCardToFillPileEmpty,
      &SolverBoard::RequestFindCardOnSlotToPileNotEmpty,
      &SolverBoard::RequestFindListCardCanMoveOnPile,
      &SolverBoard::RequestFindCardOnPileToMoveToFreeCell,
      &SolverBoard::RequestFindListCardCanMoveOnEmptyPile,
  };
  candidates_.clear();
  for (Search search : kSearches) {
    (deck.*search)(candidates_);
    if (!candidates_.empty()) break;
  }
  _listStepData = candidates_;
  if (candidates_.empty()) {
    Log::Info("Not found any move !!! Renew deck data again!!!");
    isRenew = true;
    deck.Reload();
    return;
  }

  // Taken as a copy because the step is narrowed to one column below and then moved into the
  // solution.
  StepData step = candidates_[static_cast<std::size_t>(random.NextIndex(static_cast<int>(candidates_.size())))];
  bool done = false;
  switch (step.TargetLocation) {
    case CardLocation::InPile: {
      const int column = step.ListPileCanMove[static_cast<std::size_t>(
          random.NextIndex(static_cast<int>(step.ListPileCanMove.size())))];
      // Read before the move, since afterwards the column holds the moved card.
      const bool targetEmpty = deck.Pile(column).empty();
      // An index of -1 marks a card that comes from a free cell rather than a column.
      if (step.IndexCardOnPile == -1) {
        done = deck.RequestMoveCardSlotToNewPile(step.IdCard, column);
        if (done && targetEmpty) Log::Error("Add to empty pile....");
      } else {
        // A card with others on top moves together with them; a single exposed card does not count
        // as a stack move.
        const bool isRun = !deck.IsExposed(step.IdCard);
        done = deck.RequestMoveCardPileToNewPile(step.IdCard, column);
        if (done && isRun) _currentTimeMoveStack += 1;
      }
      if (done && targetEmpty) _currentTimeMoveEmptyPile += 1;
      // Keeps just the column played, because PlayStepData reads entry 0: candidates 2, 5, 7 with
      // 5 drawn are stored as 5.
      step.ListPileCanMove.assign(1, column);
      break;
    }
    case CardLocation::InFoundation:
      done = deck.RequestCheckCanMoveToFoundationWithId(step.IdCard, step.IdTarget);
      break;
    case CardLocation::InEmptySlot:
      done = deck.RequestMoveCardDataToSlot(step.IdCard, step.IdTarget);
      if (done) _currentTimeMoveFreeCell += 1;
      break;
    default:
      break;
  }
  // A refused move (a run too long for an empty column) changed nothing: it is not part of
  // the solution.
  if (done) LevelDataTest.ListMoveData.push_back(std::move(step));
}

// Minimums and maximums cover winning attempts only; without a win they keep their reset values of
// 99999999 and 0.
DealStatistics ToolsCheat::CurrentStatistics() const {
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
  return s;
}

void ToolsCheat::RecordAcceptedDeal() {
  // A deal accepted without a win still gets its file (with no solution), so every number
  // that was produced has a deal to play.
  LevelData level = LastWinLevelData;
  if (level.ListCard.empty()) level.ListCard = _deckNumberList;
  WriteToFile(std::to_string(IdMap), ToJson(level));
  strCSV += MakeStatisticsLine(IdMap, CurrentStatistics());
}

// --- playing a stored solution ---------------------------------------------------------------

bool ToolsCheat::LoadMapWithTools(const std::string& resourceRoot, int idMapNormal) {
  const std::string path =
      resourceRoot + "/Data/RandomDeal/Map_" + std::to_string(idMapNormal) + ".txt";
  const auto text = ReadFile(path);
  if (!text) {
    Log::Error("Deal file " + path + " is missing; regenerate or reinstall data/");
    return false;
  }
  const auto level = ParseLevelData(*text, path);
  // The checks come before LoadLevel, so a failed load leaves the current level and board
  // untouched.
  if (!level || !IsValidCardList(level->ListCard)) {
    Log::Error("Deal file " + path + " does not hold 52 distinct cards");
    return false;
  }
  LoadLevel(*level);
  return true;
}

void ToolsCheat::LoadLevel(const LevelData& level) {
  LevelDataTest = level;
  _deckNumberList = level.ListCard;
  DeckData = ParseListNumberToDeckData(level.ListCard);
  Board = DeckData;
  _listStepData.clear();
}

void ToolsCheat::PlayStepData(int idStep) {
  // An index out of range leaves both the move list and the board as they were.
  if (idStep < 0 || idStep >= static_cast<int>(LevelDataTest.ListMoveData.size())) {
    Log::Info("Step is out range!!!!!!!!!!!!! " + std::to_string(idStep));
    return;
  }
  const auto it = LevelDataTest.ListMoveData.begin() + idStep;
  // Copied before the erase, which invalidates the iterator. Removing the step shifts the later
  // ones down, so playing index 0 repeatedly runs the solution in order.
  const StepData step = *it;
  LevelDataTest.ListMoveData.erase(it);
  switch (step.TargetLocation) {
    case CardLocation::InFoundation:
      Board.RequestCheckCanMoveToFoundationWithId(step.IdCard, step.IdTarget);
      break;
    case CardLocation::InEmptySlot:
      Board.RequestMoveCardDataToSlot(step.IdCard, step.IdTarget);
      break;
    default:
      if (step.ListPileCanMove.empty()) break;
      // The card's present place on the board decides which move is used, not the index stored in
      // the step.
      if (Board.SlotOf(step.IdCard) >= 0) {
        Board.RequestMoveCardSlotToNewPile(step.IdCard, step.ListPileCanMove[0]);
      } else {
        Board.RequestMoveCardPileToNewPile(step.IdCard, step.ListPileCanMove[0]);
      }
      break;
  }
}

// Ends only when the list is empty, so PlayPerStep has to take a step off it.
void ToolsCheat::CheatWin() {
  while (!LevelDataTest.ListMoveData.empty()) PlayPerStep();
}

bool ToolsCheat::RequestUndoToolsSolve() {
  auto& history = Board.History();
  if (history.empty()) return false;
  LastStepData = history.back();
  history.pop_back();
  // A column as origin takes precedence over a free cell. The record is already popped, so it is
  // gone from the history even when neither origin is set and the result is false.
  if (LastStepData.IdPile != -1) return Board.RequestMoveCardToNewPileNoCondition(LastStepData);
  if (LastStepData.OldIdSlot != -1) return Board.RequestMoveCardToEmptySlotNoCondition(LastStepData);
  return false;
}

// --- files -----------------------------------------------------------------------------------

bool ToolsCheat::WriteToFile(const std::string& fileName, const std::string& text) {
  const std::string path = SolveFolderPath() + "/Map_" + fileName + ".txt";
  Log::Error("Path: " + path);
  return WriteFileAtomic(path, text);
}

bool ToolsCheat::WriteToFileCSV(const std::string& fileName, const std::string& text) {
  const std::string path = SolveFolderPath() + "/Map_" + fileName + ".csv";
  Log::Info("File csv at: " + path + "___info: " + text);
  return WriteFileAtomic(path, text);
}

}  // namespace freecell::tools
