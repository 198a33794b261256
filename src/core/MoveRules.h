#pragma once
// Which moves the game allows. Pure questions about one board, so any board
// (the live one, a solver's copy) can be asked from any thread that owns it.

#include "core/DeckData.h"

namespace freecell {

enum class PileMoveVerdict {
  Allowed,
  NotMovable,         // the card is not in a column, or its run may not be lifted
  NotFitting,         // the target's exposed card does not take the run's first card
  TooLongForEmptyPile // the run is longer than an empty column may take (a banner tells why)
};

struct PileMoveCheck {
  PileMoveVerdict verdict = PileMoveVerdict::NotMovable;
  long long limit = 0;  // for TooLongForEmptyPile: how many cards may move there
};

class MoveRules {
 public:
  // IsCanMoveAt of the card on the column that holds it, with F and E of the board.
  static bool IsCanMoveAtOwnPile(const DeckData& deck, const CardData& card);
  // A card in a free cell, or the exposed card of the column holding it.
  static bool IsFreeToLeave(const DeckData& deck, const CardData& card);

  // Drag permission: a free-cell card always, a column card when its run may be lifted.
  static bool IsCanDragCard(const DeckData& deck, const CardData& card);
  // Movable tint: cards outside columns count as movable.
  static bool IsCardMovable(const DeckData& deck, const CardData& card);

  // Column-to-column target rule for a player's move (drop or tap).
  static PileMoveCheck CheckPileToPile(const DeckData& deck, const CardData& card, const PileData& target,
                                       bool isFromStock);

  // Search tests.
  static bool IsCanMoveToPile(const DeckData& deck, const CardData& card, const PileData& pile);
  static bool IsCanMoveToPileSkipParent(const DeckData& deck, const CardData& card, const PileData& pile);
  static bool IsCanMoveCardSlotToPile(const CardData& card, const PileData& pile);

  // First foundation (order 0..3) the card may go to, or -1.
  static int FindFoundationFor(const DeckData& deck, const CardData& card);
  // Whether the card may go onto that one foundation (the drop form).
  static bool CanMoveToFoundation(const DeckData& deck, const CardData& card, int idFoundation);

 private:
  static bool FitsFoundation(const CardData& card, const FoundationData& foundation);
};

}  // namespace freecell
