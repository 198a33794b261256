// Undo walks the history back newest first. It is a penalty, not an exact
// reversal of the score: -15 for a move that went to a foundation, -5 otherwise.

#include "base/Log.h"
#include "core/BoardMoves.h"
#include "core/GameController.h"

namespace freecell {

// Locks Undo, Hint and Pause before touching the history, so a second press during the flight does
// nothing. After a successful undo they stay locked until LandUndo; the paths that start no flight
// must unlock them here.
void GameController::RequestUndo() {
  ResetTimeInteractGame();
  if (!IsCanRedo || !IsCanHint) return;
  SetCanUseItem(false);
  StopHintDisplay();
  ports_.IdleClock->ResetTimeAutoHint();
  std::vector<StepData>& history = tools_.ListStepData();
  if (history.empty()) {
    SetCanUseItem(true);
    return;
  }
  // An undo goes through the move counter like a tap does; it does not take the earlier move off
  // again.
  RequestUpdateMove();
  // Copied, not referenced, because pop_back destroys the element and the record is still needed
  // for the move, the score and the log.
  const StepData record = history.back();
  history.pop_back();
  bool reversed = false;
  // The source decides the way back: a record with IdPile 2 returns to column 2, one with IdPile
  // -1 and OldIdSlot 1 to cell 1.
  if (record.IdPile != -1) {
    reversed = MoveToPileWithNoCondition(record);
  } else if (record.OldIdSlot != -1) {
    reversed = MoveToEmptySlotWithNoCondition(record);
  }
  if (!reversed) {
    // Without a flight nothing would give Undo, Hint and Pause back.
    Log::Warning("Undo could not put card " + std::to_string(record.IdCard) + " back; the move record is dropped");
    SetCanUseItem(true);
    return;
  }
  // TargetLocation is where the undone move had gone, not where the card returns to, so it selects
  // the larger penalty for cards taken off a foundation.
  RequestUpdateScore(record.TargetLocation == CardLocation::InFoundation
                         ? -ScoreGame::SCORE_CARD_TO_UNDO_FROM_FOUNDATION
                         : -ScoreGame::SCORE_CARD_TO_UNDO_NORMAL);
  RequestIncreaseUndoTime();
}

// Takes back one step on the model alone: no callback, so no flight, and no score, move count or
// item lock. The removed record stays available in LastStepData.
void GameController::RequestUndoToolsSolve() {
  std::vector<StepData>& history = tools_.ListStepData();
  if (history.empty()) return;
  tools_.LastStepData = history.back();
  history.pop_back();
  if (tools_.LastStepData.IdPile != -1) {
    RequestMoveCardToNewPileNoCondition(tools_.LastStepData, {}, false);
  } else if (tools_.LastStepData.OldIdSlot != -1) {
    RequestMoveCardToEmptySlotNoCondition(tools_.LastStepData, {}, false);
  }
}

// Supplies the flight that follows the model move. The ids are captured by value, since the
// landing may come when the caller's record is gone.
bool GameController::MoveToPileWithNoCondition(const StepData& step) {
  const int idCard = step.IdCard;
  return RequestMoveCardToNewPileNoCondition(
      step,
      [this, idCard, idPile = step.IdPile] {
        ports_.Flights->FlyCard({FlightKind::UndoToPile, idCard, idPile, false}, [this, idCard] { LandUndo(idCard, true); });
      },
      true);
}

bool GameController::MoveToEmptySlotWithNoCondition(const StepData& step) {
  const int idCard = step.IdCard;
  return RequestMoveCardToEmptySlotNoCondition(
      step,
      [this, idCard, idSlot = step.OldIdSlot] {
        ports_.Flights->FlyCard({FlightKind::UndoToSlot, idCard, idSlot, false}, [this, idCard] { LandUndo(idCard, false); });
      },
      true);
}

// Counterpart of the move landings for Undo. It raises no move goal, as RequestUndo counts an undo
// under its own goal, and it is the place where a successful undo gives the items back.
void GameController::LandUndo(int idCard, bool /*intoColumn*/) {
  ports_.Sound->PlaySoundFx(CardSound::EndDrag);
  if (const CardData* card = board_.DeckData.FindCard(idCard); card != nullptr && card->LastPileStay != -1) {
    RecheckToOpenLastCardInPile(card->LastPileStay, true);
  }
  ports_.Screen->DisableInput(false);
  SetCanUseItem(true);
  RequestReloadPaddingAllPile();
  OnRecaculateCardOnPile.Raise();
  RequestCheckAutoComplete();
  RecheckShowHighlightNextCardToHomeCell(false);
}

// Puts the card back without asking the move rules, since the recorded position was real when the
// move was made. It returns false if the card or column is missing or ReturnToPile refuses, and
// then onCompleted is not called.
bool GameController::RequestMoveCardToNewPileNoCondition(const StepData& step, const Action& onCompleted,
                                                         bool isUpdateView) {
  DeckData& deck = board_.DeckData;
  const PileData* target = deck.FindPile(step.IdPile);
  const CardData* card = deck.FindCard(step.IdCard);
  if (target == nullptr || card == nullptr) return false;
  // The last card and the source column are read before ReturnToPile changes both.
  CardData* exposed = target->GetLastCardRealTime();
  const int sourcePile = card->Location == CardLocation::InPile ? card->CurrentPileStay : -1;
  if (!BoardMoves::ReturnToPile(deck, step)) return false;
  board_.LastCardInPileSelected = exposed;
  // Re-spaces both columns only for a move that had gone into a column. LandUndo reloads the
  // padding of all columns later in any case.
  if (isUpdateView && step.TargetLocation == CardLocation::InPile) {
    RequestReloadPaddingPile(sourcePile);
    RequestReloadPaddingPile(step.IdPile);
  }
  if (onCompleted) onCompleted();
  return true;
}

// The cell version of the method above. No column receives a card, so at most the one the card
// leaves is re-spaced, and LastCardInPileSelected is not touched.
bool GameController::RequestMoveCardToEmptySlotNoCondition(const StepData& step, const Action& onCompleted,
                                                           bool isUpdateView) {
  DeckData& deck = board_.DeckData;
  const CardData* card = deck.FindCard(step.IdCard);
  if (card == nullptr) return false;
  const int sourcePile = card->Location == CardLocation::InPile ? card->CurrentPileStay : -1;
  if (!BoardMoves::ReturnToSlot(deck, step)) return false;
  if (isUpdateView && step.TargetLocation == CardLocation::InPile) RequestReloadPaddingPile(sourcePile);
  if (onCompleted) onCompleted();
  return true;
}

void GameController::RequestUpdateMove() { OnMoveChange.Raise(board_.UpdateMyMove()); }

// Takes a signed change: moves add points, and RequestUndo passes a negated constant.
void GameController::RequestUpdateScore(int value) { OnScoreChange.Raise(board_.AddRealScorePerMove(value)); }

// Advances the played time by the clock's scaled frame time and returns the result; unlike the
// move and score updates it raises no event.
float GameController::RequestUpdateTime() { return board_.UpdateTimePlayed(ports_.IdleClock->ScaledDeltaTime()); }

void GameController::RequestIncreaseMove() { ports_.Goals->IncreaseGoalCounter(GoalCounter::Moves); }
void GameController::RequestIncreaseFreecellMove() { ports_.Goals->IncreaseGoalCounter(GoalCounter::FreeCellUsed); }
void GameController::RequestIncreaseUndoTime() { ports_.Goals->IncreaseGoalCounter(GoalCounter::TimeUndoUsed); }
void GameController::RequestIncreaseHintTime() { ports_.Goals->IncreaseGoalCounter(GoalCounter::TimeHintUsed); }

// The three flags change together, so a flight locks and frees them as one. RequestUndo and
// RequestHint each test both the hint and the redo flag.
void GameController::SetCanUseItem(bool canUse) {
  IsCanHint = canUse;
  IsCanRedo = canUse;
  IsCanPause = canUse;
}

}  // namespace freecell
