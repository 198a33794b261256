/*
 * Answers whether a move is legal by joining what the deck knows (the column holding a card, the
 * empty free cells and columns) with the run tests of PileData. Two questions carry most of the
 * rest: whether the run starting at a card may be lifted, and whether a single card is free to
 * leave its place. The player, search and foundation tests add the check of the target. Nothing
 * here changes the board.
 */
#include "core/MoveRules.h"

namespace freecell {

// A card in no column gives false, so callers that accept such cards must handle them before
// asking.
bool MoveRules::IsCanMoveAtOwnPile(const DeckData& deck, const CardData& card) {
  const PileData* pile = deck.PileHolding(card);
  return pile != nullptr && pile->IsCanMoveAt(card.ID, deck.GetTotalEmptyFreeCell(), deck.GetTotalEmptyPile());
}

// Cards are compared by address, not by ID: the card must be this deck's own record, and a copy of
// it gives false.
bool MoveRules::IsFreeToLeave(const DeckData& deck, const CardData& card) {
  if (card.Location == CardLocation::InEmptySlot) {
    const Slot* slot = deck.SlotCard.Find(card.SlotId);
    return slot != nullptr && slot->CardData == &card;
  }
  const PileData* pile = deck.PileHolding(card);
  return pile != nullptr && pile->GetLastCardRealTime() == &card;
}

// Cards outside columns and free cells, such as those on a foundation, cannot be dragged.
bool MoveRules::IsCanDragCard(const DeckData& deck, const CardData& card) {
  if (card.Location == CardLocation::InEmptySlot) return IsFreeToLeave(deck, card);
  if (card.Location != CardLocation::InPile) return false;
  return IsCanMoveAtOwnPile(deck, card);
}

// More lenient than IsCanDragCard: a foundation card is true here and false there, so this answer
// does not serve as permission to move.
bool MoveRules::IsCardMovable(const DeckData& deck, const CardData& card) {
  if (card.Location == CardLocation::InFoundation || card.Location == CardLocation::InEmptySlot) return true;
  if (card.CurrentPileStay == -1 || deck.FindPile(card.CurrentPileStay) == nullptr) return true;
  return IsCanMoveAtOwnPile(deck, card);
}

PileMoveCheck MoveRules::CheckPileToPile(const DeckData& deck, const CardData& card, const PileData& target,
                                         bool isFromStock) {
  const PileData* source = deck.PileHolding(card);
  // Dropping a run back on its own column counts as not movable, which also keeps the run from
  // being tested against its own exposed card.
  if (source == nullptr || source == &target) return {PileMoveVerdict::NotMovable, 0};
  const int f = deck.GetTotalEmptyFreeCell();
  const int e = deck.GetTotalEmptyPile();
  if (!target.IsEmpty()) {
    // The fit is tested before the run, so a card that fails both is reported as NotFitting. Cards
    // from the stock skip the fit but not the run test.
    if (!isFromStock && !FitsOnto(card, *target.GetLastCardRealTime())) return {PileMoveVerdict::NotFitting, 0};
    if (!source->IsCanMoveAt(card.ID, f, e)) return {PileMoveVerdict::NotMovable, 0};
    return {PileMoveVerdict::Allowed, 0};
  }
  if (!source->IsCanMoveAtThisToEmptyPile(card.ID, f, e)) {
    // The limit travels with the verdict so the caller can name it: with one empty free cell and
    // the target as the only empty column, it is 2 cards.
    return {PileMoveVerdict::TooLongForEmptyPile, MoveLimitToEmptyPile(f, e)};
  }
  return {PileMoveVerdict::Allowed, 0};
}

bool MoveRules::IsCanMoveToPile(const DeckData& deck, const CardData& card, const PileData& pile) {
  if (!IsCanMoveToPileSkipParent(deck, card, pile)) return false;
  if (pile.IsEmpty()) return true;
  // Not null here: the test above succeeds only when a column holds the card. Removing or
  // reordering that test would make the next line unsafe.
  const PileData* own = deck.PileHolding(card);
  const int index = own->IndexOf(card.ID);
  // A card already lying on a fitting card gains nothing by moving.
  return index == 0 || !FitsOnto(card, *own->ListCardInPile[index - 1]);
}

bool MoveRules::IsCanMoveToPileSkipParent(const DeckData& deck, const CardData& card, const PileData& pile) {
  // The fit is the cheap test and fails for most targets; the run test walks the column.
  if (!pile.IsEmpty() && !FitsOnto(card, *pile.GetLastCardRealTime())) return false;
  return IsCanMoveAtOwnPile(deck, card);
}

// No run test is needed, as a free cell holds one card. That the card really lies in a free cell
// is left to the caller.
bool MoveRules::IsCanMoveCardSlotToPile(const CardData& card, const PileData& pile) {
  return pile.IsEmpty() || FitsOnto(card, *pile.GetLastCardRealTime());
}

// Foundations are not tied to a suit in advance: an ace fits any empty one, and after that the top
// card sets the type. Rank 5, for example, needs rank 4 of the same type on top.
bool MoveRules::FitsFoundation(const CardData& card, const FoundationData& foundation) {
  const CardData* top = foundation.Top();
  if (card.IsAce()) return top == nullptr;
  return top != nullptr && top->GetTypeCard() == card.GetTypeCard() && top->Rank() + 1 == card.Rank();
}

// Since an ace fits every empty foundation, list order decides: with the first two occupied, it
// gets the third.
int MoveRules::FindFoundationFor(const DeckData& deck, const CardData& card) {
  if (!IsFreeToLeave(deck, card)) return -1;
  for (const FoundationData& foundation : deck.ListFoundation) {
    if (FitsFoundation(card, foundation)) return foundation.Id;
  }
  return -1;
}

bool MoveRules::CanMoveToFoundation(const DeckData& deck, const CardData& card, int idFoundation) {
  const FoundationData* foundation = deck.FindFoundation(idFoundation);
  return foundation != nullptr && IsFreeToLeave(deck, card) && FitsFoundation(card, *foundation);
}

}  // namespace freecell
