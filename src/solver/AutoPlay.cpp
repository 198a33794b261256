/*
 * Sends cards home in passes over the suits, changing the tableau in place, until a whole pass
 * moves nothing.
 */
#include "solver/AutoPlay.h"

namespace freecell::solver {

bool AutoPlay::IsSafe(const Tableau& t, Card card) {
  if (!t.GoesHome(card)) return false;
  // Suits pair by colour: a red card is checked against suits 0 and 1, a black one against 2 and
  // 3.
  const int other = IsRed(card) ? 0 : 2;
  return IsSafeRank(RankOf(card), t.Home(other), t.Home(other + 1));
}

int AutoPlay::Run(Tableau& t, SolverMove* record, bool safeOnly) {
  int made = 0;
  // Only the next card of each suit can go; look where those four lie.
  for (bool progress = true; progress;) {
    progress = false;
    for (int suit = 0; suit < kSuits; ++suit) {
      if (t.Home(suit) == kRanks) continue;
      // Ranks start at 0, so the count at home is also the next rank: with three home, rank 3
      // follows.
      const Card card = MakeCard(t.Home(suit), suit);
      if (safeOnly ? !IsSafe(t, card) : !t.GoesHome(card)) continue;
      // Outside a cell this packs column * 64 + depth: 133 is column 2, depth 5, free only if that
      // column holds six cards.
      const std::uint16_t where = t.Where(card);
      int fromColumn = -1;
      int fromCell = -1;
      if (where == Tableau::kInCell) {
        for (int i = 0; i < kCells; ++i) {
          if (t.Cell(i) == card) fromCell = i;
        }
      } else if ((where & 63) == t.Size(where >> 6) - 1) {
        fromColumn = where >> 6;
      } else {
        continue;
      }
      if (record != nullptr) record[made] = SolverMove::Make(card, MoveTarget::Home, fromColumn, fromCell, -1, -1, 1);
      ++made;
      if (fromColumn >= 0) {
        t.ColumnToHome(fromColumn);
      } else {
        t.CellToHome(fromCell);
      }
      progress = true;
    }
  }
  return made;
}

}  // namespace freecell::solver
