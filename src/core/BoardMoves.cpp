/*
 * Moves cards between columns, free cells and foundations of the deck it is given, keeping no
 * state of its own. A forward move looks up the card and its target by id, asks MoveRules, then
 * takes the card out of its old place before adding it to the new one. PlayStep turns a StepData
 * into one of these moves. The return methods run a record backwards without MoveRules, checking
 * instead that the card still lies where the record put it.
 */
#include "core/BoardMoves.h"

#include <vector>

#include "core/MoveRules.h"

namespace freecell {

// The run is the card and everything after it in its column. Cards move one at a time, deepest
// first, so their order is kept: with seven cards and the card at index 4, those at 4, 5 and 6 are
// added in that order and the last stays exposed.
void BoardMoves::TransferRun(DeckData& deck, CardData& card, PileData& target) {
  PileData* source = deck.PileHolding(card);
  if (source == nullptr) return;
  const int index = source->IndexOf(card.ID);
  // Copies the pointers first, because RemoveCard alters the list being walked.
  std::vector<CardData*> run(source->ListCardInPile.begin() + index, source->ListCardInPile.end());
  for (CardData* moved : run) {
    source->RemoveCard(*moved);
    target.AddCard(*moved);
  }
}

// Location decides where to look, so this has to run before the card is added elsewhere. The cell
// is matched by address: the card must be the deck's own object, not a copy.
bool BoardMoves::Detach(DeckData& deck, CardData& card) {
  if (card.Location == CardLocation::InEmptySlot) {
    Slot* slot = deck.SlotCard.Find(card.SlotId);
    if (slot == nullptr || slot->CardData != &card) return false;
    slot->RemoveCardOnSlot();
    return true;
  }
  PileData* pile = deck.PileHolding(card);
  if (pile == nullptr) return false;
  pile->RemoveCard(card);
  return true;
}

bool BoardMoves::PileToPile(DeckData& deck, int idCard, int idPile) {
  CardData* card = deck.FindCard(idCard);
  PileData* target = deck.FindPile(idPile);
  if (card == nullptr || target == nullptr) return false;
  if (MoveRules::CheckPileToPile(deck, *card, *target, false).verdict != PileMoveVerdict::Allowed) return false;
  TransferRun(deck, *card, *target);
  return true;
}

bool BoardMoves::SlotToPile(DeckData& deck, int idCard, int idPile) {
  CardData* card = deck.FindCard(idCard);
  PileData* target = deck.FindPile(idPile);
  if (card == nullptr || target == nullptr || card->Location != CardLocation::InEmptySlot) return false;
  if (!MoveRules::IsFreeToLeave(deck, *card) || !MoveRules::IsCanMoveCardSlotToPile(*card, *target)) return false;
  Detach(deck, *card);
  target->AddCard(*card);
  return true;
}

bool BoardMoves::ToSlot(DeckData& deck, int idCard, int idSlot) {
  CardData* card = deck.FindCard(idCard);
  Slot* slot = deck.SlotCard.Find(idSlot);
  // Requiring an empty target also turns down the cell the card already occupies.
  if (card == nullptr || slot == nullptr || !slot->IsEmpty) return false;
  if (card->Location == CardLocation::InPile) {
    if (!MoveRules::IsCanMoveAtOwnPile(deck, *card) || !MoveRules::IsFreeToLeave(deck, *card)) return false;
  } else if (card->Location != CardLocation::InEmptySlot || !MoveRules::IsFreeToLeave(deck, *card)) {
    return false;
  }
  Detach(deck, *card);
  return slot->AddCardToSlot(*card);
}

bool BoardMoves::ToFoundation(DeckData& deck, int idCard, int idFoundation) {
  CardData* card = deck.FindCard(idCard);
  if (card == nullptr || !MoveRules::CanMoveToFoundation(deck, *card, idFoundation)) return false;
  Detach(deck, *card);
  deck.FindFoundation(idFoundation)->AddCardToFoundation(*card);
  return true;
}

bool BoardMoves::PlayStep(DeckData& deck, const StepData& step) {
  switch (step.TargetLocation) {
    case CardLocation::InFoundation:
      return ToFoundation(deck, step.IdCard, step.IdTarget);
    case CardLocation::InEmptySlot:
      return ToSlot(deck, step.IdCard, step.IdTarget);
    case CardLocation::InPile: {
      // A step with no target column is refused before element 0 is read. Whether the card leaves
      // a cell or a column is then taken from the live board, not from the step.
      if (step.ListPileCanMove.empty()) return false;
      const CardData* card = deck.FindCard(step.IdCard);
      if (card == nullptr) return false;
      return card->Location == CardLocation::InEmptySlot ? SlotToPile(deck, step.IdCard, step.ListPileCanMove[0])
                                                         : PileToPile(deck, step.IdCard, step.ListPileCanMove[0]);
    }
    default:
      return false;
  }
}

// TargetLocation tells where the move took the card, so where it lies now, and IdPile the column
// it left. The rules are not asked because a dealt column need not be in order: a five lifted off
// a king must go back on that king.
bool BoardMoves::ReturnToPile(DeckData& deck, const StepData& record) {
  CardData* card = deck.FindCard(record.IdCard);
  PileData* target = deck.FindPile(record.IdPile);
  if (card == nullptr || target == nullptr) return false;
  switch (record.TargetLocation) {
    case CardLocation::InPile: {
      PileData* source = deck.PileHolding(*card);
      if (source == nullptr || source == target) return false;
      // Must come before the transfer, while the last card of the column is still the one about to
      // be covered.
      if (CardData* exposed = target->GetLastCardRealTime()) exposed->Status = CardStatus::Open;
      TransferRun(deck, *card, *target);
      return true;
    }
    case CardLocation::InFoundation: {
      FoundationData* foundation = deck.FindFoundation(record.IdTarget);
      if (foundation == nullptr || foundation->Top() != card) return false;
      foundation->RemoveCard();
      target->AddCard(*card);
      return true;
    }
    case CardLocation::InEmptySlot: {
      Slot* slot = deck.SlotCard.Find(record.IdTarget);
      if (slot == nullptr || slot->CardData != card) return false;
      slot->RemoveCardOnSlot();
      target->AddCard(*card);
      return true;
    }
    default:
      return false;
  }
}

bool BoardMoves::ReturnToSlot(DeckData& deck, const StepData& record) {
  CardData* card = deck.FindCard(record.IdCard);
  Slot* cell = deck.SlotCard.Find(record.OldIdSlot);
  // The old cell must be free before the card is lifted, or the card would have nowhere to go.
  if (card == nullptr || cell == nullptr || !cell->IsEmpty) return false;
  switch (record.TargetLocation) {
    case CardLocation::InPile: {
      PileData* pile = deck.PileHolding(*card);
      // Only the exposed card can go back; anything on it would be left on the wrong card.
      if (pile == nullptr || pile->GetLastCardRealTime() != card) return false;
      pile->RemoveCard(*card);
      break;
    }
    case CardLocation::InFoundation: {
      FoundationData* foundation = deck.FindFoundation(record.IdTarget);
      if (foundation == nullptr || foundation->Top() != card) return false;
      foundation->RemoveCard();
      break;
    }
    case CardLocation::InEmptySlot: {
      Slot* slot = deck.SlotCard.Find(record.IdTarget);
      if (slot == nullptr || slot->CardData != card) return false;
      slot->RemoveCardOnSlot();
      break;
    }
    default:
      return false;
  }
  return cell->AddCardToSlot(*card);
}

}  // namespace freecell
