/*
 * Turns a tap or a drop of a card into controller calls for moves, sounds, flights and score. Both
 * gestures start with Press and then lock input; Drop walks its targets through TryTarget, while
 * Tap leaves the choice to RequestAutoMoveCard. The callbacks capture this object, so it must
 * outlive the flights they wait for.
 */
#include "core/CardGestures.h"

namespace freecell {

// Item use is switched off only for a card that may be dragged; the callbacks for a failed tap or
// drop switch it on again.
bool CardGestures::Press(int idCard) {
  const ControllerPorts& ports = controller_.Ports();
  ports.Pool->StopAllHint();
  controller_.IsShowHint = false;
  if (!controller_.IsCanDragCard(idCard)) {
    ports.Sound->PlaySoundFx(CardSound::NoMove);
    return false;
  }
  controller_.SetCanUseItem(false);
  return true;
}

bool CardGestures::Tap(int idCard) {
  if (!Press(idCard)) return false;
  const ControllerPorts& ports = controller_.Ports();
  ports.Screen->DisableInput(true);
  return controller_.RequestAutoMoveCard(idCard, [this, idCard] {
    const ControllerPorts& p = controller_.Ports();
    p.Sound->PlaySoundFx(CardSound::NoMove);
    // Input stays locked during the shake and is given back by the callback.
    p.Flights->ShakeCard(idCard, [this] {
      controller_.Ports().Screen->DisableInput(false);
      controller_.SetCanUseItem(true);
      controller_.RecheckShowHighlightNextCardToHomeCell(false);
    });
  });
}

// The false returns come before the score and move count are touched, so Drop can go on to the
// next target.
bool CardGestures::TryTarget(int idCard, const DropTarget& target, int sourcePile) {
  const ControllerPorts& ports = controller_.Ports();
  switch (target.Kind) {
    case DropTargetKind::Foundation: {
      if (!controller_.RequestCheckCanMoveToFoundationWithId(idCard, target.Id)) return false;
      const int idFoundation = target.Id;
      // A card sent home scores the same by drop as by tap (and undoing either costs the same).
      controller_.RequestUpdateScore(ScoreGame::SCORE_CARD_TO_FOUNDATION);
      controller_.MoveToFoundation(idCard, idFoundation, true, [this, sourcePile, idFoundation] {
        controller_.RequestReloadPaddingPile(sourcePile);
        controller_.Ports().Pool->ShowEffectEnterFoundation(idFoundation);
        controller_.RecheckShowHighlightNextCardToHomeCell(false);
      });
      break;
    }
    case DropTargetKind::Slot:
      if (!controller_.RequestMoveCardDataToSlot(idCard, target.Id)) return false;
      controller_.MoveToEmtpySlot(idCard, target.Id, true,
                                  [this, sourcePile] { controller_.RequestReloadPaddingPile(sourcePile); });
      break;
    case DropTargetKind::Pile:
      if (!controller_.MoveToPile(idCard, target.Id, true)) return false;
      break;
  }
  controller_.RequestUpdateMove();
  ports.Screen->SetGameStarted(true);
  return true;
}

bool CardGestures::Drop(int idCard, const std::vector<DropTarget>& targets) {
  if (!Press(idCard)) return false;
  const ControllerPorts& ports = controller_.Ports();
  ports.Screen->DisableInput(true);
  const CardData* card = controller_.Board().DeckData.FindCard(idCard);
  // Noted before a move is tried, since a move can change CurrentPileStay; -1 means the card did
  // not come from a column.
  const int sourcePile = card != nullptr && card->Location == CardLocation::InPile ? card->CurrentPileStay : -1;
  // The first target that accepts wins, so the order of the list decides when several would take
  // the card.
  for (const DropTarget& target : targets) {
    if (TryTarget(idCard, target, sourcePile)) return true;
  }
  // The lift hid the run's next-card-home markers: they come back wherever it was let go.
  ports.Flights->FlyCard({FlightKind::BackToPlace, idCard, -1, true}, [this] {
    const ControllerPorts& p = controller_.Ports();
    p.Sound->PlaySoundFx(CardSound::EndDrag);
    p.Screen->DisableInput(false);
    controller_.SetCanUseItem(true);
    controller_.RecheckShowHighlightNextCardToHomeCell(false);
  });
  return false;
}

}  // namespace freecell
