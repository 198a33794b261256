#pragma once
// Changes to one board: the rule-checked moves a player or a solver makes, the
// unconditional reversals undo uses, and the raw transfers under both. No
// events, no history, no views: the controller adds those around these.

#include "core/DeckData.h"
#include "core/StepData.h"

namespace freecell {

class BoardMoves {
 public:
  // Rule-checked moves: false and no change when the rules refuse (or an id is unknown).
  static bool PileToPile(DeckData& deck, int idCard, int idPile);
  static bool SlotToPile(DeckData& deck, int idCard, int idPile);
  static bool ToSlot(DeckData& deck, int idCard, int idSlot);
  static bool ToFoundation(DeckData& deck, int idCard, int idFoundation);
  // Plays a searched or recorded step (a column step onto its first target column).
  static bool PlayStep(DeckData& deck, const StepData& step);

  // Undo reversals: put the card back where the record says it came from.
  static bool ReturnToPile(DeckData& deck, const StepData& record);
  static bool ReturnToSlot(DeckData& deck, const StepData& record);

  // Raw transfers; the caller has checked the rules.
  static void TransferRun(DeckData& deck, CardData& card, PileData& target);
  // Takes the card out of its column or free cell; false when it is in neither.
  static bool Detach(DeckData& deck, CardData& card);
};

}  // namespace freecell
