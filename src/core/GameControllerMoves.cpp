// Moves: the model move first, with its history record, then the card's
// flight; the landing re-enables Undo, Hint and Pause and runs the checks
// that follow a move, in the order each kind of flight requires.

#include "base/Log.h"
#include "core/BoardMoves.h"
#include "core/GameController.h"
#include "core/MoveRules.h"

namespace freecell {

namespace {

// A limit of 3 reads "YOU CAN ONLY MOVE 3 CARDS", with just the number wrapped in the colour tag.
std::string LimitBanner(long long limit) {
  return "YOU CAN ONLY MOVE <color=#FFFF00>" + std::to_string(limit) + "</color> CARDS";
}

// Lets a caller pass {} for a callback it does not need, as MoveToPile does for onFail.
void Call(const GameController::Action& action) {
  if (action) action();
}

}  // namespace

// Changes the model only; the caller's onCompleted adds the history record and the flight.
// onCompleted runs once the cards have been transferred, while a missing card, a missing column or
// a verdict other than Allowed runs onFail and leaves the columns as they were.
bool GameController::RequestMoveCardPileToNewPile(int id, int nextPile, bool isFromStock, const Action& onCompleted,
                                                  const Action& onFail) {
  DeckData& deck = board_.DeckData;
  CardData* card = deck.FindCard(id);
  PileData* target = deck.FindPile(nextPile);
  if (card == nullptr || target == nullptr) {
    Call(onFail);
    return false;
  }
  const PileMoveCheck check = MoveRules::CheckPileToPile(deck, *card, *target, isFromStock);
  // Has to be read before TransferRun, which puts other cards at the end of the target. A
  // NotFitting verdict keeps the earlier selection, but a run that is too long for an empty column
  // still replaces it.
  if (check.verdict != PileMoveVerdict::NotFitting) board_.LastCardInPileSelected = target->GetLastCardRealTime();
  if (check.verdict == PileMoveVerdict::TooLongForEmptyPile) ports_.Popups->ShowHint(0, LimitBanner(check.limit));
  if (check.verdict != PileMoveVerdict::Allowed) {
    Call(onFail);
    return false;
  }
  BoardMoves::TransferRun(deck, *card, *target);
  Call(onCompleted);
  return true;
}

// The cell counterpart of RequestMoveCardPileToNewPile. It accepts only a card that is in a cell
// now, so a stale request for a card that has since moved ends in onFail.
bool GameController::RequestMoveCardSlotToNewPile(int id, int nextPile, bool /*isFromStock*/,
                                                  const Action& onCompleted, const Action& onFail) {
  DeckData& deck = board_.DeckData;
  CardData* card = deck.FindCard(id);
  PileData* target = deck.FindPile(nextPile);
  if (card == nullptr || target == nullptr || card->Location != CardLocation::InEmptySlot ||
      !MoveRules::IsCanMoveCardSlotToPile(*card, *target)) {
    Call(onFail);
    return false;
  }
  // Read before the move, since afterwards the moved card would be the last one. It is stored only
  // when SlotToPile succeeds, so a refused move keeps the previous selection.
  CardData* exposed = target->GetLastCardRealTime();
  if (!BoardMoves::SlotToPile(deck, id, nextPile)) {
    Call(onFail);
    return false;
  }
  board_.LastCardInPileSelected = exposed;
  Call(onCompleted);
  return true;
}

// Moves the card in the model and records it, without any flight; RequestMoveToTargetSlot adds
// that. The named cell must exist and be empty, and a card in a column must also pass the check on
// its own column.
bool GameController::RequestMoveCardDataToSlot(int idCard, int idSlotEmpty) {
  DeckData& deck = board_.DeckData;
  const CardData* card = deck.FindCard(idCard);
  const Slot* slot = deck.SlotCard.Find(idSlotEmpty);
  if (card == nullptr || slot == nullptr || !slot->IsEmpty || !MoveRules::IsFreeToLeave(deck, *card)) return false;
  // The record is filled before ToSlot runs, because the card's column, index and cell describe
  // its source only until then. Exactly one source is set: a cell-to-cell move has IdPile -1 and
  // the old cell in OldIdSlot, a column move has the column and the index.
  StepData record(0, idCard, -1);
  if (card->Location == CardLocation::InEmptySlot) {
    record.IdPile = -1;
    record.OldIdSlot = card->SlotId;
  } else {
    if (!MoveRules::IsCanMoveAtOwnPile(deck, *card)) return false;
    const PileData* pile = deck.PileHolding(*card);
    record.IdPile = pile->Id;
    record.IndexCardOnPile = pile->IndexOf(idCard);
  }
  record.AddSlotTarget(idSlotEmpty);
  tools_.AddStepData(record);
  return BoardMoves::ToSlot(deck, idCard, idSlotEmpty);
}

// Moves the card, records the step and starts the flight in one call. For a card in a column
// targetSlotId is ignored and the cell comes from GetEmptySlotId; the argument counts only when
// the card already sits in a cell.
bool GameController::RequestMoveCardToEmptySlot(int idCard, int targetSlotId) {
  DeckData& deck = board_.DeckData;
  CardData* card = deck.FindCard(idCard);
  if (card == nullptr || !MoveRules::IsFreeToLeave(deck, *card)) return false;
  if (card->Location == CardLocation::InPile) {
    const int cell = deck.SlotCard.GetEmptySlotId();
    if (cell < 0) return false;
    // Kept before Detach takes the card out of its column; both the record and the padding reload
    // at landing need the old column.
    const int sourcePile = card->CurrentPileStay;
    BoardMoves::Detach(deck, *card);
    deck.SlotCard.AddCardToSlot(cell, *card);
    StepData record(0, idCard, sourcePile);
    record.IdPile = sourcePile;
    record.AddSlotTarget(cell);
    tools_.AddStepData(record);
    MoveToEmtpySlot(idCard, cell, false, [this, sourcePile] { RequestReloadPaddingPile(sourcePile); });
    return true;
  }
  Slot* target = deck.SlotCard.Find(targetSlotId);
  if (target == nullptr || !target->IsEmpty) return false;
  // Same order as for a column: the old cell is noted before Detach, or Undo would not know where
  // to return the card.
  const int oldSlot = card->SlotId;
  BoardMoves::Detach(deck, *card);
  target->AddCardToSlot(*card);
  StepData record(0, idCard, -1);
  record.IdPile = -1;
  record.OldIdSlot = oldSlot;
  record.AddSlotTarget(targetSlotId);
  tools_.AddStepData(record);
  MoveToEmtpySlot(idCard, targetSlotId, false, {});
  return true;
}

// Does the model side at once: source noted, card detached, score added, card placed, step
// recorded. It starts no flight; onCompleted receives the foundation id and is expected to do so,
// as RequestAutoMoveCard shows. A refused move is only logged, and onCompleted is not called.
void GameController::RequestAutoMoveToFoundation(int idCard, int idFoundation,
                                                 const std::function<void(int)>& onCompleted) {
  DeckData& deck = board_.DeckData;
  CardData* card = deck.FindCard(idCard);
  if (card == nullptr || !MoveRules::CanMoveToFoundation(deck, *card, idFoundation)) {
    Log::Warning("Card " + std::to_string(idCard) + " cannot go to foundation " + std::to_string(idFoundation));
    return;
  }
  StepData record(0, idCard, 0);
  // Look up the column before Detach, after which the card would no longer be found there. With no
  // column, IdPile is -1 and the cell is recorded instead.
  const PileData* pile = deck.PileHolding(*card);
  record.IdPile = pile != nullptr ? pile->Id : -1;
  record.OldIdSlot = pile != nullptr ? -1 : card->SlotId;
  record.AddToFoundation(idFoundation);
  BoardMoves::Detach(deck, *card);
  RequestUpdateScore(ScoreGame::SCORE_CARD_TO_FOUNDATION);
  deck.FindFoundation(idFoundation)->AddCardToFoundation(*card);
  tools_.AddStepData(record);
  if (onCompleted) onCompleted(idFoundation);
}

// The scored move to a foundation with its flight. Here the move count and the score change at
// landing, whereas RequestAutoMoveToFoundation adds the score before takeoff.
void GameController::RequestMoveToTargetFoundation(int idCard, int idFoundation) {
  const CardData* card = board_.DeckData.FindCard(idCard);
  // Remembered now because the check on the next line also moves the card, and the landing must
  // still re-space the column it left; -1 means there is none.
  const int column = card != nullptr && card->Location == CardLocation::InPile ? card->CurrentPileStay : -1;
  if (!RequestCheckCanMoveToFoundationWithId(idCard, idFoundation)) return;
  MoveToFoundation(idCard, idFoundation, false, [this, column, idFoundation] {
    if (column >= 0) RequestReloadPaddingPile(column);
    ports_.Pool->ShowEffectEnterFoundation(idFoundation);
    RequestUpdateMove();
    RequestUpdateScore(ScoreGame::SCORE_CARD_TO_FOUNDATION);
    RecheckShowHighlightNextCardToHomeCell(false);
  });
}

// Adds the flight to RequestMoveCardDataToSlot. The source column is read first, since the model
// move has already happened when the card lands.
void GameController::RequestMoveToTargetSlot(int idCard, int idSlot) {
  const CardData* card = board_.DeckData.FindCard(idCard);
  const int column = card != nullptr && card->Location == CardLocation::InPile ? card->CurrentPileStay : -1;
  if (!RequestMoveCardDataToSlot(idCard, idSlot)) return;
  MoveToEmtpySlot(idCard, idSlot, false, [this, column] {
    if (column >= 0) RequestReloadPaddingPile(column);
  });
}

void GameController::RequestMoveToTargetPile(int idCard, int idPile) { MoveToPile(idCard, idPile, false); }

// Plays a step found by a search through the same requests as a normal move, so it is checked
// against the board again. Any target other than a foundation or a cell is treated as a column,
// and only the first column in ListPileCanMove is used.
void GameController::MoveCardWithStepData(const StepData& step) {
  switch (step.TargetLocation) {
    case CardLocation::InFoundation:
      RequestMoveToTargetFoundation(step.IdCard, step.IdTarget);
      return;
    case CardLocation::InEmptySlot:
      RequestMoveToTargetSlot(step.IdCard, step.IdTarget);
      return;
    default:
      if (step.ListPileCanMove.empty()) {
        Log::Warning("A step for card " + std::to_string(step.IdCard) + " names no target column; it is skipped");
        return;
      }
      RequestMoveToTargetPile(step.IdCard, step.ListPileCanMove[0]);
  }
}

// Turns the last card of a column face up and has each card of that column reloaded. The result
// event is raised only if the card was closed before; with isNotify the status event goes out
// either way and carries wasClosed, so subscribers can tell a real flip from a repeat.
void GameController::RecheckToOpenLastCardInPile(int indexPile, bool isNotify) {
  PileData* pile = board_.DeckData.FindPile(indexPile);
  if (pile == nullptr || pile->IsEmpty()) return;
  CardData* exposed = pile->GetLastCardRealTime();
  const bool wasClosed = exposed->Status == CardStatus::Close;
  exposed->Status = CardStatus::Open;
  if (wasClosed) OnUpdateResultUser.Raise(board_.MyResult);
  // A subscriber may change the board; walk the ids as they were.
  std::vector<int> ids;
  for (const CardData* card : pile->ListCardInPile) ids.push_back(card->ID);
  for (int id : ids) OnReloadCardData.Raise(id);
  if (isNotify) OnStatusCardChange.Raise(exposed->ID, CardStatus::Open, wasClosed);
}

// Common entry for moves to a column, from a column or from a cell. The result says whether the
// model move happened, not whether the card has landed. A refused move plays the NoMove sound
// unless the card is being dragged.
bool GameController::MoveToPile(int idCard, int idPile, bool isDraging) {
  const CardData* card = board_.DeckData.FindCard(idCard);
  if (card == nullptr) {
    if (!isDraging) ports_.Sound->PlaySoundFx(CardSound::NoMove);
    return false;
  }
  // The source is captured by value here because onCompleted runs after the model move, when the
  // card's own fields describe its new place. A card from column 2 to column 5 is recorded with
  // IdPile 2 and OldIdSlot -1; one from cell 1 with IdPile -1 and OldIdSlot 1.
  const bool fromSlot = card->Location == CardLocation::InEmptySlot;
  const int sourcePile = fromSlot ? -1 : card->CurrentPileStay;
  const int sourceSlot = fromSlot ? card->SlotId : -1;
  // Runs inside the request below and only on success, so a refused move leaves no record and
  // starts no flight.
  const Action onCompleted = [this, idCard, idPile, isDraging, fromSlot, sourcePile, sourceSlot] {
    StepData record(0, idCard, -1);
    record.IdPile = sourcePile;
    record.OldIdSlot = sourceSlot;
    record.AddPileCanMove(idPile);
    tools_.AddStepData(record);
    ports_.Screen->SetGameStarted(true);
    ports_.Flights->FlyCard({FlightKind::ToPile, idCard, idPile, isDraging},
                            [this, idCard, fromSlot] { LandOnPile(idCard, !fromSlot); });
  };
  const bool moved = fromSlot ? RequestMoveCardSlotToNewPile(idCard, idPile, false, onCompleted, {})
                              : RequestMoveCardPileToNewPile(idCard, idPile, false, onCompleted, {});
  if (!moved && !isDraging) ports_.Sound->PlaySoundFx(CardSound::NoMove);
  return moved;
}

// Flight only: the card must already be in the cell in the model. onCompleted is kept until
// landing, where LandOnSlot calls it before input returns.
void GameController::MoveToEmtpySlot(int idCard, int idTargetSlot, bool isDragging, Action onCompleted) {
  ports_.Screen->SetGameStarted(true);
  ports_.Flights->FlyCard({FlightKind::ToSlot, idCard, idTargetSlot, isDragging},
                          [this, onCompleted = std::move(onCompleted)] { LandOnSlot(onCompleted); });
}

// Flight only, like MoveToEmtpySlot, but it also counts the cards in the air towards a foundation.
void GameController::MoveToFoundation(int idCard, int idFoundation, bool isDraging, Action onCompleted) {
  ports_.Screen->SetGameStarted(true);
  ++foundationFlights_;
  ports_.Flights->FlyCard({FlightKind::ToFoundation, idCard, idFoundation, isDraging},
                          [this, board = foundationFlightsBoard_, onCompleted = std::move(onCompleted)] {
                            if (board == foundationFlightsBoard_) --foundationFlights_;
                            LandOnFoundation(onCompleted);
                          });
}

// Opens the card exposed in the old column before input and the items come back, so the player
// meets an up-to-date column. A card from a cell exposes nothing and skips that step.
void GameController::LandOnPile(int idCard, bool fromColumn) {
  ports_.Sound->PlaySoundFx(CardSound::EndDrag);
  if (fromColumn) {
    if (const CardData* card = board_.DeckData.FindCard(idCard)) RecheckToOpenLastCardInPile(card->LastPileStay, true);
  }
  ports_.Screen->DisableInput(false);
  SetCanUseItem(true);
  RequestReloadPaddingAllPile();
  RequestCheckAutoComplete();
  OnRecaculateCardOnPile.Raise();
  RequestIncreaseMove();
  RecheckShowHighlightNextCardToHomeCell(false);
}

// Differs from LandOnPile in its goals: the landing counts as a move and also as a use of a free
// cell. An undo into a cell ends in LandUndo and adds to neither.
void GameController::LandOnSlot(const Action& onCompleted) {
  ports_.Sound->PlaySoundFx(CardSound::EndDrag);
  Call(onCompleted);
  ports_.Screen->DisableInput(false);
  SetCanUseItem(true);
  RequestReloadPaddingAllPile();
  RequestCheckAutoComplete();
  RequestRecaculatePile();
  RequestIncreaseMove();
  RequestIncreaseFreecellMove();
  RecheckShowHighlightNextCardToHomeCell(false);
}

// The move is counted before the completion check, so the winning card is included in the goal.
// Auto-complete is considered only when the game is not finished.
void GameController::LandOnFoundation(const Action& onCompleted) {
  ports_.Sound->PlaySoundFx(CardSound::EnterFoundation);
  Call(onCompleted);
  ports_.Screen->DisableInput(false);
  SetCanUseItem(true);
  RequestReloadPaddingAllPile();
  OnRecaculateCardOnPile.Raise();
  RequestIncreaseMove();
  // With every card home but one still in the air, its landing wins; there is nothing to offer.
  if (!RequestCheckCompletedGame() && !IsWinGame()) RequestCheckAutoComplete();
}

}  // namespace freecell
