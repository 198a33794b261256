// Legality questions the views ask, answered on the live board.

#include "core/BoardMoves.h"
#include "core/GameController.h"
#include "core/MoveRules.h"

namespace freecell {

// Takes an id, so it has to look the card up first; an id the deck does not know answers false
// instead of reaching the rules.
bool GameController::IsCanDragCard(int idCard) const {
  const CardData* card = board_.DeckData.FindCard(idCard);
  return card != nullptr && MoveRules::IsCanDragCard(board_.DeckData, *card);
}

bool GameController::RequestCheckCardCanMove(const CardData& data) const {
  return MoveRules::IsCardMovable(board_.DeckData, data);
}

bool GameController::IsCanMoveToPile(const CardData& card, const PileData& pile) const {
  return MoveRules::IsCanMoveToPile(board_.DeckData, card, pile);
}

bool GameController::IsCanMoveToPileSkipParent(const CardData& card, const PileData& pile) const {
  return MoveRules::IsCanMoveToPileSkipParent(board_.DeckData, card, pile);
}

bool GameController::IsCanMoveCardSlotToPile(const CardData& card, const PileData& pile) const {
  return MoveRules::IsCanMoveCardSlotToPile(card, pile);
}

// Gives -1 for an unknown id, otherwise the result of the foundation search.
int GameController::RequestCheckCanMoveToFoundation(int idCard) const {
  const CardData* card = board_.DeckData.FindCard(idCard);
  return card == nullptr ? -1 : MoveRules::FindFoundationFor(board_.DeckData, *card);
}

// Changes the board, unlike the other queries here: once the rules agree, it writes the history
// record and moves the card. The record comes first because it needs the source column, the index
// in it or the cell, and the move takes the card away from there.
bool GameController::RequestCheckCanMoveToFoundationWithId(int idCard, int idFoundation) {
  DeckData& deck = board_.DeckData;
  const CardData* card = deck.FindCard(idCard);
  if (card == nullptr || !MoveRules::CanMoveToFoundation(deck, *card, idFoundation)) return false;
  StepData record(0, idCard, -1);
  if (const PileData* pile = deck.PileHolding(*card)) {
    record.IdPile = pile->Id;
    record.IndexCardOnPile = pile->IndexOf(idCard);
  } else {
    // RequestUndo tests IdPile before OldIdSlot, so -1 here is what sends the card back to its
    // cell.
    record.IdPile = -1;
    record.OldIdSlot = card->SlotId;
  }
  record.AddToFoundation(idFoundation);
  tools_.AddStepData(record);
  return BoardMoves::ToFoundation(deck, idCard, idFoundation);
}

}  // namespace freecell
