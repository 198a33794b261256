// Completion: the auto-complete offer and run, the win sequence (once per
// game) and the highlight of the cards that can go home next.

#include <algorithm>
#include <array>
#include <sstream>

#include "base/Log.h"
#include "core/BoardSearch.h"
#include "core/GameController.h"

namespace freecell {

namespace {

constexpr float kHighlightShuffleDelay = 0.25f;
constexpr float kAutoCompleteExtraWait = 0.01f;

// Default stream formatting keeps six significant digits and drops trailing zeros: 90.0 gives "90"
// and 12.5 gives "12.5", where std::to_string would give "90.000000".
std::string DecimalText(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// IsCompletedGame acts as the latch: once it is set, later calls return true before reaching the
// streak, goal and analytics steps, so these are not counted twice.
bool GameController::RequestCheckCompletedGame() {
  if (board_.IsCompletedGame) return true;
  // Auto-complete sends the next card before the previous one lands, and a
  // card's move and score are counted at its landing: the win waits for the
  // last flight so the result includes every card.
  board_.IsCompletedGame = IsWinGame() && foundationFlights_ == 0;
  if (!board_.IsCompletedGame) {
    IsCanRedo = true;
    return false;
  }
  OnCancelAutoComplete.Raise(false);
  IsCancelAutoComplete = false;
  IsCanHint = false;
  IsCanRedo = false;
  IsCanPause = false;
  ports_.Screen->SetGameStarted(false);
  ports_.Screen->DisableInput(true);
  ports_.Screen->ShowTopBar(false);
  ports_.Progression->UpdateWinStreak();
  // The clock is read once so that the board total, the player's time and the time goal all work
  // from the same value.
  const float clock = ports_.Screen->TimePlaying();
  board_.TotalSecondsPlayed = clock;
  board_.IsActiveAutoComplete = false;
  ports_.Progression->ClearThemeRewards();
  board_.IsTutorial = false;
  OnBlockPannel.Raise(true);
  board_.UpdateTimePlayUser(clock);
  ports_.Goals->UpdateGoalTimePlayed(clock);
  OnUpdateGoalDone.Raise(ports_.Goals->CheckGoalWhenWinGame());
  const int finalScore = board_.CaculateFinalScore();
  ports_.Goals->UpdateGoalTimePlayed(clock);
  ports_.Pool->PlayFxWinning();
  // The final score is captured now, but MyResult is read when the cinematic ends. Input stays
  // disabled until that callback, so a screen that never called it would leave the player locked
  // out.
  ports_.Screen->PlayCinematicWin([this, finalScore] {
    Log::Info("DOne play cinematic");
    RequestShowPopupResult(finalScore, board_.MyResult);
    ports_.Screen->DisableInput(false);
  });
  ports_.Analytics->LogEvent(
      "end_level", {{"level_ID", std::to_string(ports_.Progression->GetLevelUser())},
                    {"time", DecimalText(board_.TotalSecondsPlayed)},
                    {"move", std::to_string(board_.MyResult.Moves)},
                    {"undo", DecimalText(ports_.Goals->GetGoalCounter(GoalCounter::TimeUndoUsed))},
                    {"hint", DecimalText(ports_.Goals->GetGoalCounter(GoalCounter::TimeHintUsed))}});
  for (const GoalOutcome& goal : ports_.Goals->ListGoalOutcome()) {
    ports_.Analytics->LogEvent("goal", {{"status", goal.IsDone ? "Finish" : "Unfinished_" + std::to_string(goal.Id)}});
  }
  return true;
}

// Only the columns are examined; cards still in free cells do not hold back the offer.
bool GameController::CanAutoCompleteGame() const {
  return std::all_of(board_.DeckData.ListPile.begin(), board_.DeckData.ListPile.end(),
                     [](const PileData& pile) { return pile.IsCardOnIncreasing(); });
}

// After the player declines, IsCancelAutoComplete keeps the popup away for as long as the columns
// stay in order. The first check that finds them out of order clears the refusal, so the offer can
// return later.
void GameController::RequestCheckAutoComplete() {
  if (board_.IsActiveAutoComplete) return;
  if (CanAutoCompleteGame()) {
    if (!IsCancelAutoComplete) RequestShowPopupAutoComplete();
  } else if (IsCancelAutoComplete) {
    IsCancelAutoComplete = false;
    OnCancelAutoComplete.Raise(false);
  }
}

void GameController::RequestShowPopupAutoComplete() { ports_.Popups->ShowAutoComplete(); }

void GameController::RequestCancelAutoComplete() {
  IsCancelAutoComplete = true;
  OnCancelAutoComplete.Raise(true);
}

void GameController::ShowAutoCompleteAnim() {
  ports_.Screen->BlockBottomBoard(true);
  ports_.Screen->SetCardsTouchable(false);
  ports_.Screen->DisableInput(true);
  ports_.IdleClock->ResetTimeAutoHint();
  StopHintDisplay();
  board_.IsActiveAutoComplete = true;
  // A repeated call applies the input blocks again but must not start a second chain of steps,
  // which would send cards at twice the pace.
  if (autoCompleteRunning_) return;
  autoCompleteRunning_ = true;
  SetCanUseItem(false);
  ports_.Screen->DisableInput(true);
  ports_.Scheduler->NextFrame([this, run = autoCompleteRun_] { AutoCompleteStep(run); });
}

// Sends one card home per call and schedules itself again. The run number weeds out old waits: if
// a run started as 0 and a new board raised the number to 1, the pending call returns even when
// run 1 is already going.
void GameController::AutoCompleteStep(int run) {
  if (!autoCompleteRunning_ || run != autoCompleteRun_) return;  // the board was replaced meanwhile
  if (board_.DeckData.IsCompleted()) {
    // IsActiveAutoComplete and the input blocks are left alone here; RequestCheckCompletedGame
    // clears the flag once the last card has landed.
    autoCompleteRunning_ = false;
    return;
  }
  const std::vector<StepData> steps = GetStepToMoveFoundationAutoComplete();
  if (steps.empty()) {
    EndAutoCompleteRun();
    return;
  }
  MoveCardWithStepData(steps.front());
  ports_.Scheduler->After(ports_.Tuning->TimeMoveCard() + kAutoCompleteExtraWait,
                          [this, run] { AutoCompleteStep(run); });
}

// Lifts the blocks set by ShowAutoCompleteAnim. It is called from a step that schedules no
// successor, so no wait is pending and the run number can stay.
void GameController::EndAutoCompleteRun() {
  Log::Warning("Auto-complete found no card to send home; the board is handed back to the player");
  autoCompleteRunning_ = false;
  board_.IsActiveAutoComplete = false;
  SetCanUseItem(true);
  ports_.Screen->DisableInput(false);
  ports_.Screen->BlockBottomBoard(false);
  ports_.Screen->SetCardsTouchable(true);
}

void GameController::StopAutoCompleteRun() {
  autoCompleteRunning_ = false;
  ++autoCompleteRun_;
  board_.IsActiveAutoComplete = false;
}

// Free cells are searched only when no column card can go home. The caller plays just the first
// step and asks again, because each move changes what is possible.
std::vector<StepData> GameController::GetStepToMoveFoundationAutoComplete() const {
  std::vector<StepData> steps = BoardSearch::RequestFindCardOnPileToMoveToFoundation(board_.DeckData);
  if (!steps.empty()) return steps;
  return BoardSearch::RequestFindCardOnSlotToFoundation(board_.DeckData);
}

// Walks the card numbers upwards and takes the first card of each suit that is not home yet. With
// one suit fully home, the walk reaches the last number and yields three ids instead of four.
// GetTypeCard indexes suitTaken directly, so it must lie in 0 to 3.
void GameController::RequestHighLightNextCardToHomeCell(bool isFirst) {
  std::vector<int> taken;
  std::array<bool, 4> suitTaken{};
  for (int number = 0; number < kTotalCardNumbers && taken.size() < suitTaken.size(); ++number) {
    auto it = board_.DicCardNumber.find(number);
    if (it == board_.DicCardNumber.end()) continue;
    const CardData& card = *it->second;
    const int suit = card.GetTypeCard();
    if (suitTaken[suit] || card.Location == CardLocation::InFoundation) continue;
    suitTaken[suit] = true;
    taken.push_back(card.ID);
  }
  OnHighLightCardNextCardToHomeCell.Raise(taken, isFirst);
  // The ids are captured by value because the local list is gone when the delay ends.
  ports_.Scheduler->DelayAction(kHighlightShuffleDelay, [this, taken] { ports_.Pool->ShuffleHighlight(taken); });
}

void GameController::RecheckShowHighlightNextCardToHomeCell(bool isFirst) {
  if (ports_.Progression->GetSettingData().IsHighlightNextCardOn) RequestHighLightNextCardToHomeCell(isFirst);
}

void GameController::RequestHideAllHighlightNextCard() { OnHighLightCardNextCardToHomeCell.Raise({}, false); }

void GameController::RequestEndCinematic() {
  ports_.Pool->StopFxWinning();
  OnEndCinematic.Raise();
}

void GameController::RequestShowPopupResult(int finalScore, const ResultData& result) {
  Log::Info("Show result popup");
  ports_.Popups->ShowResult(finalScore, result);
}

}  // namespace freecell
