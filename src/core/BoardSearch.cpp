/*
 * Scans a board and turns possible moves into StepData, without changing the board. ColumnStep and
 * SlotStep fill in where the card comes from, and the searches then add the targets that MoveRules
 * or the column's own limits allow. Two templates hold the loops that several searches share, with
 * the target test passed in. Entries of ScanOrder serve both as positions in ListPile and as
 * column ids, so a column's Id must equal its position in the list.
 */
#include "core/BoardSearch.h"

#include <algorithm>

#include "core/MoveRules.h"

namespace freecell {

namespace {

using Steps = BoardSearch::Steps;

StepData ColumnStep(int id, const CardData& card, int index, int idPile) {
  StepData step(id, card.ID, index);
  step.IdPile = idPile;
  return step;
}

// An index and IdPile of -1 mark a card that comes from no column. OldIdSlot is the field
// BoardMoves::ReturnToSlot reads to find the cell to refill.
StepData SlotStep(int id, const CardData& card, int idSlot) {
  StepData step(id, card.ID, -1);
  step.IdPile = -1;
  step.OldIdSlot = idSlot;
  return step;
}

// Every movable card of every column onto the other non-empty columns `accepts` takes.
template <typename Accepts>
Steps CardsOntoColumns(const DeckData& deck, Accepts accepts) {
  Steps steps;
  int running = 0;
  const int f = deck.GetTotalEmptyFreeCell();
  const int e = deck.GetTotalEmptyPile();
  for (const PileData& pile : deck.ListPile) {
    const std::vector<int> order = BoardSearch::ScanOrder(deck, pile.Id);
    for (int index = 0; index < pile.Size(); ++index) {
      const CardData& card = *pile.ListCardInPile[index];
      if (!pile.IsCanMoveAt(card.ID, f, e)) continue;
      // The number is used up even when the step is dropped for lack of a target, so ids in the
      // result can have gaps.
      StepData step = ColumnStep(running++, card, index, pile.Id);
      for (int target : order) {
        const PileData& other = deck.ListPile[target];
        if (!other.IsEmpty() && accepts(card, other)) step.AddPileCanMove(target);
      }
      if (!step.ListPileCanMove.empty()) steps.push_back(std::move(step));
    }
  }
  return steps;
}

// `wanted` picks the kind of column, empty or not, before the rule is asked. Targets are listed in
// plain column order, as a card in a free cell has no own column to start after.
template <typename Wanted>
Steps SlotCardsOntoColumns(const DeckData& deck, Wanted wanted) {
  Steps steps;
  int running = 0;
  for (const Slot& slot : deck.SlotCard.ListSlot) {
    if (slot.IsEmpty || slot.CardData == nullptr) continue;
    StepData step = SlotStep(running++, *slot.CardData, slot.Id);
    for (const PileData& pile : deck.ListPile) {
      if (wanted(pile) && MoveRules::IsCanMoveCardSlotToPile(*slot.CardData, pile)) step.AddPileCanMove(pile.Id);
    }
    if (!step.ListPileCanMove.empty()) steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace

// With eight columns and own column 6 the result is 7, 0, 1, 2, 3, 4, 5. The double modulo brings
// a negative id into range: -1 becomes 7, so the scan starts at 0.
std::vector<int> BoardSearch::ScanOrder(const DeckData& deck, int ownPile) {
  const int n = static_cast<int>(deck.ListPile.size());
  std::vector<int> order;
  if (n == 0) return order;
  order.reserve(n - 1);
  const int start = ((ownPile % n) + n) % n;
  for (int k = 1; k < n; ++k) order.push_back((start + k) % n);
  return order;
}

Steps BoardSearch::RequestFindCardOnPileToMoveToFoundation(const DeckData& deck) {
  Steps steps;
  for (const PileData& pile : deck.ListPile) {
    const CardData* card = pile.GetLastCardRealTime();
    if (card == nullptr) continue;
    const int foundation = MoveRules::FindFoundationFor(deck, *card);
    if (foundation < 0) continue;
    StepData step = ColumnStep(0, *card, pile.Size() - 1, pile.Id);
    step.AddToFoundation(foundation);
    steps.push_back(std::move(step));
  }
  return steps;
}

// Offers one target per single-card column: the shortest non-empty column that takes the card.
Steps BoardSearch::RequestFindCardOnPileMoveOnPileToMakeEmptyPileLowestCard(const DeckData& deck) {
  Steps steps;
  int running = 0;
  for (const PileData& pile : deck.ListPile) {
    if (pile.Size() != 1) continue;
    const CardData& card = *pile.ListCardInPile[0];
    const int id = running++;
    int best = -1;
    for (int target : ScanOrder(deck, pile.Id)) {
      const PileData& other = deck.ListPile[target];
      if (other.IsEmpty() || !MoveRules::IsCanMoveToPile(deck, card, other)) continue;
      // The strict comparison keeps the earlier column on a tie: with sizes 5, 3 and 3 in scan
      // order, the first 3 wins.
      if (best < 0 || other.Size() < deck.ListPile[best].Size()) best = target;
    }
    if (best < 0) continue;
    StepData step = ColumnStep(id, card, 0, pile.Id);
    step.AddPileCanMove(best);
    steps.push_back(std::move(step));
  }
  return steps;
}

Steps BoardSearch::RequestFindListCardCanMoveOnPileSkipParentCard(const DeckData& deck) {
  return CardsOntoColumns(deck, [&deck](const CardData& card, const PileData& pile) {
    return MoveRules::IsCanMoveToPileSkipParent(deck, card, pile);
  });
}

Steps BoardSearch::RequestFindListCardCanMoveOnPile(const DeckData& deck) {
  return CardsOntoColumns(deck, [&deck](const CardData& card, const PileData& pile) {
    return MoveRules::IsCanMoveToPile(deck, card, pile);
  });
}

Steps BoardSearch::RequestFindCardOnPileToMoveToFreeCellAutoMove(const DeckData& deck) {
  Steps steps;
  // The steps all name this one cell, so they are alternatives: once one is played, the others
  // need a new search.
  const int cell = deck.SlotCard.GetEmptySlotId();
  if (cell < 0) return steps;
  for (const PileData& pile : deck.ListPile) {
    const CardData* card = pile.GetLastCardRealTime();
    if (card == nullptr) continue;
    StepData step = ColumnStep(pile.Id, *card, pile.Size() - 1, pile.Id);
    step.AddSlotTarget(cell);
    steps.push_back(std::move(step));
  }
  return steps;
}

// Gives at most one step, which carries the empty columns together as its targets. The list stays
// empty when the card is in no column or its run may not move to an empty one.
Steps BoardSearch::RequestFindListCardCanMoveOnEmptyPileWithTarget(const DeckData& deck, const CardData& cardData) {
  Steps steps;
  const PileData* own = deck.PileHolding(cardData);
  if (own == nullptr) return steps;
  if (!own->IsCanMoveAtThisToEmptyPile(cardData.ID, deck.GetTotalEmptyFreeCell(), deck.GetTotalEmptyPile())) {
    return steps;
  }
  StepData step = ColumnStep(0, cardData, own->IndexOf(cardData.ID), own->Id);
  for (int target : ScanOrder(deck, own->Id)) {
    if (deck.ListPile[target].IsEmpty()) step.AddPileCanMove(target);
  }
  if (!step.ListPileCanMove.empty()) steps.push_back(std::move(step));
  return steps;
}

Steps BoardSearch::RequestFindCardOnSlotToFoundation(const DeckData& deck) {
  Steps steps;
  int running = 0;
  for (const Slot& slot : deck.SlotCard.ListSlot) {
    if (slot.IsEmpty || slot.CardData == nullptr) continue;
    const int id = running++;
    const int foundation = MoveRules::FindFoundationFor(deck, *slot.CardData);
    if (foundation < 0) continue;
    StepData step = SlotStep(id, *slot.CardData, slot.Id);
    step.AddToFoundation(foundation);
    steps.push_back(std::move(step));
  }
  return steps;
}

Steps BoardSearch::RequestFindCardOnSlotToPileNotEmpty(const DeckData& deck) {
  return SlotCardsOntoColumns(deck, [](const PileData& pile) { return !pile.IsEmpty(); });
}

Steps BoardSearch::RequestFindCardOnSlotToPileEmpty(const DeckData& deck) {
  return SlotCardsOntoColumns(deck, [](const PileData& pile) { return pile.IsEmpty(); });
}

Steps BoardSearch::RequestFindAnotherSlotToMoveOnSlot(const DeckData& deck, const CardData& cardData) {
  Steps steps;
  if (cardData.Location != CardLocation::InEmptySlot || !MoveRules::IsFreeToLeave(deck, cardData)) return steps;
  const int n = static_cast<int>(deck.SlotCard.ListSlot.size());
  int running = 0;
  // Starting at 1 leaves out the card's own cell. From cell 2 of four the order is 3, 0, 1, and
  // each empty cell becomes a step of its own rather than one more target of a shared step.
  for (int k = 1; k < n; ++k) {
    const Slot* slot = deck.SlotCard.Find((cardData.SlotId + k) % n);
    if (slot == nullptr || !slot->IsEmpty) continue;
    StepData step = SlotStep(running++, cardData, cardData.SlotId);
    step.AddSlotTarget(slot->Id);
    steps.push_back(std::move(step));
  }
  return steps;
}

// Looks at the same single-card columns as the LowestCard search, but keeps the fitting columns as
// targets in scan order instead of choosing the shortest.
Steps BoardSearch::RequestFindCardOnPileMoveOnPileToMakeEmptyPile(const DeckData& deck) {
  Steps steps;
  int running = 0;
  for (const PileData& pile : deck.ListPile) {
    if (pile.Size() != 1) continue;
    const CardData& card = *pile.ListCardInPile[0];
    StepData step = ColumnStep(running++, card, 0, pile.Id);
    for (int target : ScanOrder(deck, pile.Id)) {
      const PileData& other = deck.ListPile[target];
      if (!other.IsEmpty() && MoveRules::IsCanMoveToPile(deck, card, other)) step.AddPileCanMove(target);
    }
    if (!step.ListPileCanMove.empty()) steps.push_back(std::move(step));
  }
  return steps;
}

int BoardSearch::GetIndexCardToMoveEmptyPile(const DeckData& deck, const PileData& pile) {
  // Only an ordered run may be lifted, so counting cards is not enough: grow the run up
  // from the exposed card while it stays ordered and within the limit.
  const long long limit = MoveLimitToEmptyPile(deck.GetTotalEmptyFreeCell(), deck.GetTotalEmptyPile());
  int index = pile.Size() - 1;
  // Example with six cards and a limit of 3: index 5 moves to 4 for a run of 2 and to 3 for a run
  // of 3, then stops because 4 is over the limit. A pair that does not fit stops it sooner. An
  // empty column starts at -1, fails the first test and returns -1.
  while (index > 0 && pile.Size() - (index - 1) <= limit &&
         FitsOnto(*pile.ListCardInPile[index], *pile.ListCardInPile[index - 1])) {
    --index;
  }
  return index;
}

Steps BoardSearch::RequestMoveCardToFillPileEmpty(const DeckData& deck) {
  Steps steps;
  const int f = deck.GetTotalEmptyFreeCell();
  const int e = deck.GetTotalEmptyPile();
  if (e == 0) return steps;
  int running = 0;
  for (const PileData& pile : deck.ListPile) {
    // A column that can move whole is skipped, since that would empty one column only to fill
    // another. Emptiness must be tested first, as element 0 is read right after.
    if (pile.IsEmpty() || pile.IsCanMoveAtThisToEmptyPile(pile.ListCardInPile[0]->ID, f, e)) continue;
    const int index = GetIndexCardToMoveEmptyPile(deck, pile);
    StepData step = ColumnStep(running++, *pile.ListCardInPile[index], index, pile.Id);
    for (const PileData& other : deck.ListPile) {
      if (other.IsEmpty()) step.AddPileCanMove(other.Id);
    }
    // Pushed without a target check, because e is above zero here and the lifted column is not
    // empty itself.
    steps.push_back(std::move(step));
  }
  return steps;
}

// Unlike the AutoMove variant, this leaves out longer columns where lifting the exposed card would
// break a fitting pair. A column of two is offered even then.
Steps BoardSearch::RequestFindCardOnPileToMoveToFreeCell(const DeckData& deck) {
  Steps steps;
  const int cell = deck.SlotCard.GetEmptySlotId();
  if (cell < 0) return steps;
  for (const PileData& pile : deck.ListPile) {
    const CardData* card = pile.GetLastCardRealTime();
    if (card == nullptr) continue;
    // Leave alone a long column whose exposed card already sits on a fitting card.
    if (pile.Size() > 2 && FitsOnto(*card, *pile.ListCardInPile[pile.Size() - 2])) continue;
    StepData step = ColumnStep(pile.Id, *card, pile.Size() - 1, pile.Id);
    step.AddSlotTarget(cell);
    steps.push_back(std::move(step));
  }
  return steps;
}

Steps BoardSearch::RequestFindListCardCanMoveOnEmptyPile(const DeckData& deck) {
  Steps steps;
  if (deck.GetTotalEmptyPile() == 0) return steps;
  int running = 0;
  const int f = deck.GetTotalEmptyFreeCell();
  const int e = deck.GetTotalEmptyPile();
  for (const PileData& pile : deck.ListPile) {
    const std::vector<int> order = ScanOrder(deck, pile.Id);
    for (int index = 0; index < pile.Size(); ++index) {
      const CardData& card = *pile.ListCardInPile[index];
      if (!pile.IsCanMoveAt(card.ID, f, e)) continue;
      StepData step = ColumnStep(running++, card, index, pile.Id);
      for (int target : order) {
        if (deck.ListPile[target].IsEmpty()) step.AddPileCanMove(target);
      }
      // Needs no target check: the early return guarantees an empty column, and the card's own
      // column cannot be it.
      steps.push_back(std::move(step));
    }
  }
  return steps;
}

}  // namespace freecell
