// Tap-to-move and the hint: both run the shared searches on the live board.

#include "core/GameController.h"
#include "core/HintSearch.h"
#include "core/TapSearch.h"

namespace freecell {

// Returns false and calls onFail only when the search finds no step. Once there is one, the game
// counts as started and the result is true; the move routines called below are not asked for
// theirs.
bool GameController::RequestAutoMoveCard(int idCard, const Action& onFail) {
  const CardData* card = board_.DeckData.FindCard(idCard);
  std::optional<StepData> step = card != nullptr ? TapSearch::FindTapMove(board_.DeckData, *card) : std::nullopt;
  if (!step) {
    if (onFail) onFail();
    return false;
  }
  ports_.Screen->SetGameStarted(true);
  RequestUpdateMove();  // a tap counts as a move before it runs
  switch (step->TargetLocation) {
    case CardLocation::InPile:
      MoveToPile(idCard, step->ListPileCanMove[0], false);
      break;
    case CardLocation::InEmptySlot:
      RequestMoveCardToEmptySlot(idCard, step->IdTarget);
      break;
    default:
      // The callback starts the flight only after the model has accepted the card. Its landing
      // adds neither a move nor score, because the tap and RequestAutoMoveToFoundation have
      // already done so.
      RequestAutoMoveToFoundation(idCard, step->IdTarget, [this, idCard](int idFoundation) {
        MoveToFoundation(idCard, idFoundation, false, [this, idFoundation] {
          ports_.Pool->ShowEffectEnterFoundation(idFoundation);
          RecheckShowHighlightNextCardToHomeCell(false);
        });
      });
  }
  return true;
}

// Ignored while Hint or Undo is locked or the game is paused, though the idle time is reset even
// then. Only a clicked hint counts towards the hint goal.
void GameController::RequestHint(bool isClicked) {
  ResetTimeInteractGame();
  if (!IsCanHint || !IsCanRedo || ports_.Screen->IsGamePaused()) return;
  if (isClicked) RequestIncreaseHintTime();
  StopHintDisplay();
  board_.RenewStepHint();
  // Set after StopHintDisplay, which clears it. When cards are shown it stays true until the pool
  // reports the end of the display.
  IsShowHint = true;
  ports_.IdleClock->ResetTimeAutoHint();
  board_.ListHintData = HintSearch::CollectHints(board_.DeckData);
  // The optional fallback is asked only when the ordinary search comes back empty.
  if (board_.ListHintData.empty() && HintWhenStuck) {
    if (std::optional<HintData> move = HintWhenStuck()) board_.ListHintData.push_back(*move);
  }
  if (!board_.ListHintData.empty()) {
    ports_.Pool->ShowHintCard(board_.ListHintData, [this] { IsShowHint = false; });
    return;
  }
  // With no move to show, each empty column and cell is highlighted, and the popup text depends on
  // whether there was one.
  bool anyEmpty = false;
  for (const PileData& pile : board_.DeckData.ListPile) {
    if (!pile.IsEmpty()) continue;
    ports_.Pool->HintEmptyPile(pile.Id);
    anyEmpty = true;
  }
  for (const Slot& slot : board_.DeckData.SlotCard.ListSlot) {
    if (!slot.IsEmpty) continue;
    ports_.Pool->HintEmptySlot(slot.Id);
    anyEmpty = true;
  }
  IsShowHint = false;
  if (anyEmpty) {
    ports_.Popups->ShowHint(1, "MOVE CARD TO AN EMPTY SLOT");
  } else {
    ports_.Popups->ShowHint(0, "NO MOVE AVAILABLE");
  }
}

void GameController::ResetTimeInteractGame() {
  board_.TimeInteractGame = 0.0f;
  IsShowedHintAfk = false;
}

void GameController::StopHintDisplay() {
  ports_.Pool->StopAllHint();
  IsShowHint = false;
}

}  // namespace freecell
