#pragma once
// The move searches shared by tap-to-move, the hint and the deal generator's
// solver. Each looks at one board and lists StepData candidates; none changes
// the board, so a solver can run them on its own board on any thread.
//
// "In order" means columns 0, 1, ... and free cells 0..3. The scan order of a
// column card is the other columns cyclically, starting after its own column.

#include <vector>

#include "core/DeckData.h"
#include "core/StepData.h"

namespace freecell {

class BoardSearch {
 public:
  using Steps = std::vector<StepData>;

  // Tap-to-move and hint searches.
  static Steps RequestFindCardOnPileToMoveToFoundation(const DeckData& deck);
  static Steps RequestFindCardOnPileMoveOnPileToMakeEmptyPileLowestCard(const DeckData& deck);
  static Steps RequestFindListCardCanMoveOnPileSkipParentCard(const DeckData& deck);
  static Steps RequestFindListCardCanMoveOnPile(const DeckData& deck);
  static Steps RequestFindCardOnPileToMoveToFreeCellAutoMove(const DeckData& deck);
  static Steps RequestFindListCardCanMoveOnEmptyPileWithTarget(const DeckData& deck, const CardData& cardData);
  static Steps RequestFindCardOnSlotToFoundation(const DeckData& deck);
  static Steps RequestFindCardOnSlotToPileNotEmpty(const DeckData& deck);
  static Steps RequestFindCardOnSlotToPileEmpty(const DeckData& deck);
  static Steps RequestFindAnotherSlotToMoveOnSlot(const DeckData& deck, const CardData& cardData);

  // The solver's extra searches.
  static Steps RequestFindCardOnPileMoveOnPileToMakeEmptyPile(const DeckData& deck);
  static Steps RequestMoveCardToFillPileEmpty(const DeckData& deck);
  static Steps RequestFindCardOnPileToMoveToFreeCell(const DeckData& deck);
  static Steps RequestFindListCardCanMoveOnEmptyPile(const DeckData& deck);

  // First position of the column whose run to the exposed card is ordered and fits an
  // empty column (the exposed card when nothing longer does); -1 for an empty column.
  static int GetIndexCardToMoveEmptyPile(const DeckData& deck, const PileData& pile);
  // The other columns, starting after `ownPile` and wrapping around.
  static std::vector<int> ScanOrder(const DeckData& deck, int ownPile);
};

}  // namespace freecell
