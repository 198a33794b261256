/*
 * Picks the move for a tapped card by running board searches in order of preference and taking the
 * first step that belongs to that card. Column cards and free-cell cards have separate chains.
 */
#include "core/TapSearch.h"

#include <algorithm>

#include "core/BoardSearch.h"

namespace freecell {

namespace {

// Steps for other cards are passed over. The result is a copy, so it outlives the temporary list
// that the callers pass in.
std::optional<StepData> FirstOf(const BoardSearch::Steps& steps, int idCard) {
  auto it = std::find_if(steps.begin(), steps.end(), [idCard](const StepData& s) { return s.IdCard == idCard; });
  if (it == steps.end()) return std::nullopt;
  return *it;
}

}  // namespace

std::optional<StepData> TapSearch::FindTapMove(const DeckData& deck, const CardData& card) {
  if (deck.PileHolding(card) != nullptr) {
    // The order of these lines is the preference itself. Each search runs only if the earlier ones
    // had no step for this card.
    if (auto s = FirstOf(BoardSearch::RequestFindCardOnPileToMoveToFoundation(deck), card.ID)) return s;
    if (auto s = FirstOf(BoardSearch::RequestFindCardOnPileMoveOnPileToMakeEmptyPileLowestCard(deck), card.ID)) return s;
    if (auto s = FirstOf(BoardSearch::RequestFindListCardCanMoveOnPileSkipParentCard(deck), card.ID)) return s;
    if (auto s = FirstOf(BoardSearch::RequestFindCardOnPileToMoveToFreeCellAutoMove(deck), card.ID)) return s;
    return FirstOf(BoardSearch::RequestFindListCardCanMoveOnEmptyPileWithTarget(deck, card), card.ID);
  }
  if (card.Location == CardLocation::InEmptySlot) {
    if (auto s = FirstOf(BoardSearch::RequestFindCardOnSlotToFoundation(deck), card.ID)) return s;
    if (auto s = FirstOf(BoardSearch::RequestFindCardOnSlotToPileNotEmpty(deck), card.ID)) return s;
    if (auto s = FirstOf(BoardSearch::RequestFindCardOnSlotToPileEmpty(deck), card.ID)) return s;
    return FirstOf(BoardSearch::RequestFindAnotherSlotToMoveOnSlot(deck, card), card.ID);
  }
  // Reached by a card in neither a column nor a free cell, such as one on a foundation.
  return std::nullopt;
}

}  // namespace freecell
